/*
 * Declares the popup that shows either a shot card or a fielding card, both through Show_Data,
 * which can be called again for the next card.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/cards/records/shot_card_data.h"

namespace game {

class CardInfo_Animation;
class ShotCard_UiController;

/// The popup of a shot card or a fielding card.
class ShotInfo_Controller : public Behaviour {
public:
    void Show_Data(const ShotCardData& card);
    void OnClick_Close();

private:
    void SetFieldingPosition(std::string_view position);
    // Takes bare numbers as text; the percent sign is added here.
    void ShowPitches(const std::vector<std::string>& values);

    Ref<CardInfo_Animation> m_CardInfo_Animation;
    Ref<ShotCard_UiController> mShotCardUiController;
    Ref<ui::Label> lbl_Shotname, txt_Shotname, txt_VEKPlayer, lbl_Year, txt_Year;
    // Its length sets how many pitches can be shown.
    std::vector<Ref<ui::Label>> txt_Pitch;
    // radarView belongs to fielding cards, the three parents to shot cards.
    Ref<Node> radarView, nationalityParent, pitchParent, directionParent;
    Ref<ui::Image> img_ShotDirection, img_Nationality;
    /// The twelve markers on the radar.
    std::vector<Ref<Node>> fieldingPositions;

    // The names must match the members, and OnClick_Close is listed along with the widgets.
    REFLECT(ShotInfo_Controller, m_CardInfo_Animation, mShotCardUiController, lbl_Shotname,
            txt_Shotname, txt_VEKPlayer, lbl_Year, txt_Year, txt_Pitch, radarView,
            nationalityParent, pitchParent, directionParent, img_ShotDirection, img_Nationality,
            fieldingPositions, OnClick_Close);
};

}  // namespace game

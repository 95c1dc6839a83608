#pragma once

#include <functional>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/cards/records/card.h"

namespace game {

/// Opens a card's popup, and celebrates an upgrade in it. Either ends what was playing.
class CardInfo_Animation : public Behaviour {
public:
    void StartAniamtion();
    /// Charges the card, strikes it and shows its new level: 6.6 seconds.
    void Start_UpgradeAnimation(CardLevel grade, int level, std::function<void()> onFinished);
    void Test_Upgrade(int grade) { Start_UpgradeAnimation(static_cast<CardLevel>(grade), 2, {}); }

private:
    void Stop();
    void AddCharge();
    void AddStrike(int level);
    void AddReturn();

    Ref<ui::Image> panel_BG;
    Ref<ui::Group> popup, m_Card, m_Sliders, all_Buttons;
    Vec2 pos_cardCenter{-350, 0};

    // Only the popup of a player card has these.
    OptionalRef<ui::Group> btn_Upgrade;
    OptionalRef<Node> spot_ThunderGrade, spot_VortexGrade;
    /// By grade.
    std::vector<Ref<Node>> thunderTemplates, vortexTemplates;
    OptionalRef<ui::Image> fillbar_Upgrade;
    OptionalRef<ui::Label> txt_UpgradeCount, txt_cardLeve;
    OptionalRef<AudioSource> source_Charge, source_CardSlide, source_Drop, source_thunder;

    Ref<Node> ps_Thunder, ps_Vortex;
    tween::Sequence motion;

    REFLECT(CardInfo_Animation, panel_BG, popup, m_Card, m_Sliders, all_Buttons, pos_cardCenter,
            btn_Upgrade, spot_ThunderGrade, spot_VortexGrade, thunderTemplates, vortexTemplates,
            fillbar_Upgrade, txt_UpgradeCount, txt_cardLeve, source_Charge, source_CardSlide,
            source_Drop, source_thunder, Test_Upgrade);
};

}  // namespace game

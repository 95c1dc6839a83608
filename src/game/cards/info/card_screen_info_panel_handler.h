/*
 * Declares the card popup, which is filled through one of three Show methods and then works from
 * its own copy of the card. Clicks come in through the public OnClick methods, upgrade results
 * through the private handlers.
 */
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/cards/info/card_skills.h"
#include "game/cards/records/player_card.h"
#include "game/cards/records/user_player_card.h"

namespace game {

class CardInfo_Animation;
class PlayerCard_UiController;

/// The popup that shows a player card's skills, and upgrades it.
class CardScreen_InfoPanel_Handler : public Behaviour {
public:
    // With canAnimate false the contents change without the opening animation, as is wanted right
    // after an upgrade.
    void Show_Data(const UserPlayerCard& card, bool canAnimate);
    /// A card that the user does not own.
    void Show_DataLockedCard(const PlayerCard& card);
    void Show_FreeCard(const PlayerCard& card);

    void OnClick_Upgrade();
    void OnClick_Close();
    void Set_CloseButton(bool canInteract) { btn_closepopup->SetInteractable(canInteract); }

private:
    // The widgets of one skill. Row i shows entry i of the CardSkills arrays; bar holds the
    // current value and nextBar the one at the next level.
    struct SkillRow {
        Ref<ui::Label> value, gain, max;
        Ref<ui::Image> bar, nextBar;

        REFLECT(SkillRow, value, gain, max, bar, nextBar);
    };

    void Awake() override;
    void ShowSkills(const CardSkills& skills);
    void Set_NextUpgrade();
    // Close and upgrade buttons are disabled while busy, and the spinner takes the place of the
    // upgrade label.
    void SetUi_Upgrade(bool busy);
    void OnUpgrade_Successfull(const std::shared_ptr<UserPlayerCard>& upgraded);
    void OnCardUpgrade_Failed(const std::string& reason);

    Ref<CardInfo_Animation> m_CardInfo_Animation;
    Ref<PlayerCard_UiController> playercardUiController;
    Ref<ui::Button> btn_Upgrade, btn_closepopup;
    Ref<Node> go_CircleAnim_UpgradeCard, lbl_Upgrade;
    Ref<ui::Label> txt_UpgradeCoins, txt_BowlerStyle, txt_Name, txt_Hint;
    std::array<SkillRow, CardSkills::kAxes> skillRows;

    // For a card that is not owned, only playerCard is filled.
    UserPlayerCard m_UserPlayerCard;
    // Kept so that the next ShowSkills can kill a count that is still running.
    tween::Sequence counting;

    REFLECT(CardScreen_InfoPanel_Handler, m_CardInfo_Animation, playercardUiController, btn_Upgrade,
            btn_closepopup, go_CircleAnim_UpgradeCard, lbl_Upgrade, txt_UpgradeCoins,
            txt_BowlerStyle, txt_Name, txt_Hint, skillRows, OnClick_Upgrade, OnClick_Close);
};

}  // namespace game

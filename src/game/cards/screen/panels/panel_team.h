#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/cards/effects/shine_sweep.h"
#include "game/cards/records/bat_card_data.h"
#include "game/cards/records/user_player_card.h"

namespace game {

class BatCard_UiController;
class CardScreenManager;
class CardWidget;
class PlayerCard_UiController;

/// The team of the chosen economy: its places, its strength and the way on to a match.
class Panel_Team : public Behaviour {
public:
    /// `team` is in the order of `TeamLayout`; a bat without an id is none.
    void Show_Team(const BatCardData& bat, const std::vector<UserPlayerCard>& team);
    /// Empties every place.
    void Reste_CardUi();
    /// Makes the bowlers wobble while one of them is to be chosen.
    void Set_BowlerSelectAnimation(bool isActive);

    void OnClickCard_Cricketer(int index);
    void OnClick_BatCard();
    void OnClick_Play();

private:
    void Awake() override;
    void Seat(CardWidget& widget, int place, std::function<void()> onTap);
    void ShowStrength();
    void Set_NextButtonInteractable(bool isActive);
    void OnUpgradeSuccesfull(const std::shared_ptr<UserPlayerCard>& upgraded);

    Ref<CardScreenManager> mCardScreenManager;
    /// By place: the batsman and three bowlers, and what stands in while a place is empty.
    std::vector<Ref<PlayerCard_UiController>> playerCards;
    std::vector<Ref<Node>> go_AddPlayer;
    Ref<BatCard_UiController> playerCard_Bat;
    Ref<Node> go_AddBat, go_VRD_TeamRefrences, go_NVRD_TeamRefrences;
    Ref<ui::Label> txt_TeamStregth, txt_TeamStregth_Max, txt_2XPower;
    Ref<ui::Button> btn_Next;
    Ref<ShineSweep> playShine;
    Ref<CardWidget> selectedCard;

    REFLECT(Panel_Team, mCardScreenManager, playerCards, go_AddPlayer, playerCard_Bat, go_AddBat,
            go_VRD_TeamRefrences, go_NVRD_TeamRefrences, txt_TeamStregth, txt_TeamStregth_Max,
            txt_2XPower, btn_Next, playShine, OnClick_Play);
};

}  // namespace game

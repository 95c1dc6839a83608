/*
 * Fills the grid of player cards in two passes. DisplayCards resets the grid and lays out the
 * owned cards from position 0; DisplayLockedCards adds the missing ones behind them without a
 * reset, so it has to run second. Both settle through OfferToTeam how a card is offered to the
 * team. Awake subscribes to upgrades, which are passed on to the widgets in the grid.
 */
#include "game/cards/screen/panels/panel_cricketers.h"

#include <algorithm>

#include "game/batting/batsman/batsman.h"
#include "game/cards/screen/card_screen_manager.h"
#include "game/cards/screen/card_screen_ui_controller.h"
#include "game/cards/screen/cardscreen_api_handler.h"
#include "game/cards/screen/current_fillter.h"
#include "game/cards/screen/team_layout.h"
#include "game/cards/widgets/card_widget.h"
#include "game/cards/widgets/player_card_ui_controller.h"
#include "game/foundation/util/find.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

REGISTER(Panel_Cricketers);

void Panel_Cricketers::Awake() {
    DataBankManager::Instance()->OnCardUpgrade_Successfull.Add(
        this, &Panel_Cricketers::OnUpgradeSuccesfull);
}

// One answer serves the whole grid and is judged by the first card, so the cards passed in must
// share a role. Bowlers get false while the team has fewer than four entries: at size 3,
// FreeBowlerPlace gives 3, which is not kNoPlace.
bool Panel_Cricketers::OffersSwap(const std::vector<UserPlayerCard>& cards,
                                  const std::vector<SaveCardData>& team) const {
    if (m_cardScreenManager->Check_IsSwapingActivated()) return false;
    if (cards.empty() || team.empty()) return true;
    if (cards.front().playerCard->battingskill > 0) return !TeamLayout::IsBatsmanPlaceFree(team);
    return TeamLayout::FreeBowlerPlace(team) == TeamLayout::kNoPlace;
}

void Panel_Cricketers::DisplayCards(const std::vector<UserPlayerCard>& cards) {
    const bool isVRD = !Filter().ListsAreFree();
    const std::vector<SaveCardData> team = Cardscreen_APIHandler::StoredTeam(isVRD);
    const bool offersSwap = OffersSwap(cards, team);
    Reset_Ui(0);
    for (int i = 0; i < std::ssize(cards); ++i) {
        const auto widget = WidgetAt(i).As<PlayerCard_UiController>();
        widget->SetUpCard(cards[i]);
        const bool inTeam = std::ranges::any_of(team, [&](const SaveCardData& member) {
            return member.Get_Id(isVRD) == cards[i].Get_Id(isVRD);
        });
        OfferToTeam(*widget, inTeam, offersSwap);
    }
}

void Panel_Cricketers::DisplayLockedCards(const std::vector<std::string>& ownedCodes) {
    // Every type other than Batsman is handled as bowlers below.
    const bool batsmen = Filter().selectedType == FillterType::Batsman;
    const int grade = Filter().currentCardGrade;
    std::vector<PlayerCard> missing = DataBankManager::Instance()->Get_AllPlayerCard(false);
    std::erase_if(missing, [&](const PlayerCard& card) {
        const bool ofGrade =
            grade == CurrentFillter::kAllGrades || grade == static_cast<int>(card.card_grade);
        return (batsmen ? card.battingskill : card.bowlingskill) <= 0 || !ofGrade ||
               Holds(ownedCodes, card.unique_id);
    });
    // The stable sort keeps the store's order among cards of the same grade.
    std::ranges::stable_sort(missing, {}, &PlayerCard::card_grade);

    const int ownedCount = static_cast<int>(ownedCodes.size());
    // With 5 owned cards the first missing one lands at position 5, right behind positions 0 to 4.
    for (int position = ownedCount; const PlayerCard& card : missing) {
        const auto widget = WidgetAt(position++).As<PlayerCard_UiController>();
        widget->Set_LockedCard(card);
        OfferToTeam(*widget, false, true);
        // The card is captured by copy because `missing` is gone by the time of a tap.
        widget->Set_Tap(WhileAlive(this, [this, card] { OnClick_LockedCard(card); }));
    }
    // The count covers the owned cards only, not the locked ones added here.
    CardScreen_UIController::instance->Set_PaginationUi_CardCount(ownedCount);
}

void Panel_Cricketers::OnClick_LockedCard(const PlayerCard& card) {
    ORVA_SoundManager::Play_CardSelected();
    CardScreen_UIController::instance->ShowLockedInfo_Cricketrs(card);
}

void Panel_Cricketers::OnUpgradeSuccesfull(const std::shared_ptr<UserPlayerCard>& upgraded) {
    for (const Ref<CardWidget>& widget : m_UICards)
        widget.As<PlayerCard_UiController>()->FollowUpgrade(*upgraded);
}

}  // namespace game

/*
 * Fetches the pots, makes a card for each under the ongoing, upcoming or completed heading, and
 * keeps one card chosen. Enabling the panel starts the request; its reply is stored, filtered and
 * passed to PopulateTournamentCards. The choice is an index into allTournamentCards, and the
 * prizes, the join button and the session tournament are all taken from that card's pot. Whoever
 * changes the index must therefore update the session and call SetTournamentUIProperties, as
 * Select does.
 */
#include "game/tournaments/lobby/tournaments_panel.h"

#include "engine/scene/objects.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "game/home/navigation/menu_actions.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/facade/server_manager.h"
#include "game/session/store/data_bank_manager.h"
#include "game/tournaments/entry/activation_code_popup.h"
#include "game/tournaments/lobby/panel_parts.h"
#include "game/tournaments/lobby/pot_facts.h"
#include "game/tournaments/lobby/tournament_card.h"
#include "game/tournaments/lobby/tournament_ui_manager.h"
#include "game/tournaments/passes/tournament_payment_popup.h"
#include "game/tournaments/pot_list.h"
#include "game/tournaments/pot_pictures.h"

namespace game {
namespace {

constexpr double kDetailsMinutesBeforeStart = 5;

}  // namespace

REGISTER(TournamentsPanel);

void TournamentsPanel::OnEnable() {
    noTournament->SetActive(false);
    ServerManager::Instance->ShowSceneLoadingPanel();
    GetTournaments();
    OnPopupOpen();
}

void TournamentsPanel::OnPopupOpen() {
    ZoomIn(node);
}

void TournamentsPanel::GetTournaments() {
    if (menu::IsOnline())
        ServerManager::Instance->GetTournaments(
            WhileAlive(this, &TournamentsPanel::GetTournamentsCallback));
}

void TournamentsPanel::GetTournamentsCallback(const APIResponse& reply) {
    // Comes before the reply is examined, so the loading screen goes away on failure too.
    ServerManager::Instance->CloseSceneLoadingPanelSimulation();
    std::optional<TournamentGroup> pots = StorePotList(reply);
    // The cards already shown stay: a list that could not be fetched is no empty one.
    if (!pots) return menu::ShowFailure(reply);
    pots->Remove_NVRDTorunament();
    PopulateTournamentCards(*pots);
}

void TournamentsPanel::PopulateTournamentCards(const TournamentGroup& group) {
    // The cards must be gone at once, not at some later point, because HideEmptySections below
    // counts the children that are left.
    for (const Ref<TournamentCard>& card : std::exchange(allTournamentCards, {}))
        DestroyNow(card->node);
    for (const Tournament& pot : group.GetAllVrdTournaments()) {
        // The list serves the 1-vs-1 lobby too, which alone can start its pots.
        if (pot.GetGameMode() == GameMode::OneVsOne) continue;
        PreloadSponsorArt(pot);
        // An earlier HideEmptySections may have switched this section off.
        SectionOf(pot)->SetActive(true);
        const Ref<TournamentCard> card = Instantiate(cardTemplate, SectionOf(pot));
        // Taken before the push, so it equals the card's position in the vector. Pots skipped
        // above use up no index: if the second of three pots is 1-vs-1, the others get 0 and 1.
        card->TournamentIndex = static_cast<int>(allTournamentCards.size());
        allTournamentCards.push_back(card);
        card->Enable(this, pot);
    }
    HideEmptySections();
    noTournament->SetActive(allTournamentCards.empty());
    TournamentDetailInfo->SetActive(!allTournamentCards.empty());

    // A refreshed list may be shorter: with index 4 and three cards left, the choice returns to
    // the first. The index is otherwise kept, even if another pot now stands there.
    if (currentSelectedTournamentIndex >= std::ssize(allTournamentCards))
        currentSelectedTournamentIndex = 0;
    if (!allTournamentCards.empty())
        DataBankManager::Instance()->EncryptSessionTournamentData(GetCurrentTournament());
    SetTournamentUIProperties();
    // The layout is rebuilt before scrolling, so that the position applies to the new content's
    // size.
    ui::RebuildLayout(scrollView->content);
    scrollView->SetHorizontalPosition(0);
}

Ref<Node> TournamentsPanel::SectionOf(const Tournament& pot) const {
    // Ongoing wins when a pot carries both flags, and a pot with neither counts as completed.
    if (pot.is_ongoing == 1) return _ongoingInstantiationParent;
    return pot.is_upcoming == 1 ? _upcomingInstantiationParent : _completedInstantiationParent;
}

void TournamentsPanel::PlaceCard(const Ref<TournamentCard>& card) {
    const Ref<Node> section = SectionOf(card->Pot());
    section->SetActive(true);
    card->node->SetParent(section, Keep::Local);
    // Runs after the move, so a section that has just lost its last card is hidden as well.
    HideEmptySections();
}

void TournamentsPanel::HideEmptySections() {
    for (const auto& section : {_ongoingInstantiationParent, _upcomingInstantiationParent,
                                _completedInstantiationParent}) {
        // The heading is a child too: a count of 1 means no cards, 2 means one card.
        section->SetActive(section->ChildCount() > 1);
    }
}

// Returns a copy, which stays valid when the cards are destroyed by a refresh.
Tournament TournamentsPanel::GetCurrentTournament() const {
    return allTournamentCards.empty()
               ? Tournament()
               : allTournamentCards.at(currentSelectedTournamentIndex)->Pot();
}

void TournamentsPanel::Select(int index) {
    ORVA_SoundManager::Play_ButtonClick();
    currentSelectedTournamentIndex = index;
    DataBankManager::Instance()->EncryptSessionTournamentData(GetCurrentTournament());
    SetTournamentUIProperties();
}

void TournamentsPanel::SetTournamentUIProperties() {
    const Tournament pot = GetCurrentTournament();
    for (const Ref<TournamentCard>& card : allTournamentCards)
        card->ShowSelected(card->TournamentIndex == currentSelectedTournamentIndex);
    nameText->SetText(pot.name);
    rulesText->SetText(pot.rules);
    ShowPrizes();
    ShowJoinButton(pot);
    if (!allTournamentCards.empty()) EnableTournamentDetailsInfo(pot);
}

void TournamentsPanel::ShowPrizes() {
    const Tournament pot = GetCurrentTournament();
    prizePanel->SetActive(!IsMegaPlay(pot));
    // Places count from 1 and labels from 0, so the first label asks for place 1.
    for (size_t i = 0; i < prizeTexts.size(); ++i) prizeTexts[i]->SetText(PrizeText(pot, i + 1));
    for (const Ref<ui::Image>& coin : prizeCoins)
        coin->SetSprite(DataBankManager::Instance()->GetTournamentCoinSprite(pot.digital_coin));
}

void TournamentsPanel::ShowJoinButton(const Tournament& pot) {
    const bool ongoing = pot.is_ongoing == 1, upcoming = pot.is_upcoming == 1;
    // Only a pot that is upcoming, not ongoing and not weekly is closed: its button reads UPCOMING
    // and cannot be pressed. A weekly pot still to come reads VIEW and can be pressed, as does a
    // completed one. With none of the three flags set, the button is hidden.
    const bool closed = !ongoing && upcoming && !IsWeekly(pot);
    joinButton->SetActive(ongoing || upcoming || pot.is_completed == 1);
    joinButton->SetInteractable(!closed);
    joinButtonText->SetText(ongoing ? "JOIN" : closed ? "UPCOMING" : "VIEW");
}

void TournamentsPanel::EnableTournamentDetailsInfo(const Tournament& tournament) {
    // Callers may pass any pot, so its id is checked against the choice before the shared details
    // area is changed.
    if (allTournamentCards.empty() ||
        tournament._id != allTournamentCards.at(currentSelectedTournamentIndex)->Pot()._id)
        return;
    // The limit is exclusive: a start 6 minutes away hides the details, one exactly 5 minutes away
    // shows them. Weekly and ongoing pots are never held back.
    const bool farOff = !IsWeekly(tournament) && tournament.is_upcoming == 1 &&
                        tournament.is_ongoing == 0 &&
                        tournament.GetStartTimeTotalMinutes() > kDetailsMinutesBeforeStart;
    TournamentDetailInfo->SetActive(!farOff);
}

void TournamentsPanel::OnClick_Join() {
    ORVA_SoundManager::Play_PopupOpen();
    if (!menu::IsOnline()) return;
    const Tournament pot = GetCurrentTournament();
    // The card's copy may have changed since it was selected, so the session gets the pot again
    // before anything opens.
    DataBankManager::Instance()->EncryptSessionTournamentData(pot);

    const bool paidCode = pot.isCouponPaid == 1;
    // The details open directly when no code is needed, or when a bought code has been accepted or
    // its pot is over. A bought code not yet accepted is looked up by pot id. When isCouponPaid is
    // 0, the popup opens to apply a code if is_manual_coupon is 1, and to get one otherwise.
    if (pot.is_coupon == 0 || (paidCode && (pot.is_user_coupon == 1 || pot.is_completed == 1))) {
        TournamentUIManager::Instance->ShowTournamentDetailsPanel(pot);
    } else if (paidCode) {
        activationCodePopup->GetActivatedCouponCode(pot._id);
    } else if (pot.isCouponPaid == 0) {
        using enum ActivationCodePopup::PopupType;
        activationCodePopup->SetActive(true);
        activationCodePopup->Initialize(pot.is_manual_coupon == 1 ? ApplyCode : GetCode);
    }
}

void TournamentsPanel::MarkCodeAccepted() {
    // Needs at least one card, since at() throws on an empty list. It marks the card chosen now,
    // which is the one that sent the code only if the choice has not moved.
    allTournamentCards.at(currentSelectedTournamentIndex)->MarkCodeAccepted();
}

void TournamentsPanel::ShowActivatedCouponCodeFail() {
    paidActivationNotAvailablePanel->SetActive(true);
}

}  // namespace game

/*
 * Lists the paid VRD pots as cards and shows the play pass of the chosen one. Each enabling clears
 * the rows and requests the pots again; the reply fills the rows and chooses the first card.
 * Choose drives PlayPass, which reports back through OnPassHeld so that the card can be marked as
 * purchased.
 */
#include "game/tournaments/passes/passes_panel.h"

#include "engine/scene/objects.h"
#include "game/home/navigation/menu_actions.h"
#include "game/session/facade/server_manager.h"
#include "game/tournaments/lobby/panel_parts.h"
#include "game/tournaments/lobby/tournament_top_panel.h"
#include "game/tournaments/passes/play_pass.h"
#include "game/tournaments/passes/tournament_paid_card.h"
#include "game/tournaments/passes/tournament_payment_popup.h"
#include "game/tournaments/pot_list.h"
#include "game/tournaments/prizes/prize_pool_popup.h"

namespace game {

REGISTER(PassesPanel);

void PassesPanel::Awake() {
    playPass->OnPassHeld.Add(this, &PassesPanel::OnPassHeld);
}

void PassesPanel::OnEnable() {
    // Old rows go before the request, so they are not on show while it runs.
    ClearRows(cardParent);
    noPasses->SetActive(false);
    OnPopupOpen();
    if (!menu::IsOnline()) return;
    TournamentTopPanel::RefreshBalance();
    ServerManager::Instance->GetTournaments(BusyUntil(WhileAlive(this, &PassesPanel::OnPots)));
}

void PassesPanel::OnPopupOpen() {
    ZoomIn(node);
}

void PassesPanel::OnPots(const APIResponse& reply) {
    // The page may have been closed while the request ran; the object is still alive then, so
    // WhileAlive alone does not stop the reply.
    if (!node->ActiveInHierarchy()) return;
    const std::optional<TournamentGroup> pots = StorePotList(reply);
    if (!pots) return menu::ShowFailure(reply);
    ShowPots(*pots);
}

void PassesPanel::ShowPots(const TournamentGroup& group) {
    ClearRows(cardParent);
    for (const auto* pots : {&group.ongoing, &group.upcoming, &group.completed}) {
        for (const Tournament& pot : *pots) {
            if (!pot.isPaid || pot.GetGameMode() != GameMode::VRD) continue;
            const Ref<TournamentPaidCard> card = Instantiate(cardTemplate, cardParent);
            // Popups and listener are in place before Enable starts the card.
            card->prizePoolPopup = prizePoolPopup;
            card->paymentPopup = paymentPopup;
            card->OnChosen.Add(this, [this, card] { Choose(card); });
            card->Enable(pot);
        }
    }
    // Rows were added ongoing first, then upcoming, then completed, so this picks an ongoing pot
    // if there is one.
    const Ref<TournamentPaidCard> first = cardParent->GetInChildren<TournamentPaidCard>();
    noPasses->SetActive(!first);
    if (!first) return playPass->HidePlayPass();
    Choose(first);
}

void PassesPanel::Choose(const Ref<TournamentPaidCard>& card) {
    // Pressing the chosen card again must not restart the pass and its opening animation.
    if (card == chosen) return;
    if (chosen) chosen->ShowSelected(false);
    chosen = card;
    chosen->ShowSelected(true);
    playPass->ShowPlayPass(card->Pot());
}

void PassesPanel::OnPassHeld(const std::string& potId) {
    // The report names its pot, and only a matching chosen card is marked.
    if (chosen && chosen->Pot()._id == potId) chosen->Set_Purchased();
}

void PassesPanel::BuyChosen() {
    if (chosen) chosen->OnClicK_Buy();
}

}  // namespace game

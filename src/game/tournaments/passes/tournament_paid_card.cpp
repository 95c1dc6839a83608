/*
 * Fills the card of one paid pot and counts down to its next stage. Enable stores a copy of the
 * pot, and SetUIProperties derives the labels and the button from that copy, so a change of state
 * is made by altering the copy and drawing again. Set_Purchased does this after a payment, and the
 * countdown does it when a stage runs out.
 */
#include "game/tournaments/passes/tournament_paid_card.h"

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/store/data_bank_manager.h"
#include "game/tournaments/lobby/pot_facts.h"
#include "game/tournaments/lobby/tournament_ui_manager.h"
#include "game/tournaments/passes/tournament_payment_popup.h"
#include "game/tournaments/pot_pictures.h"
#include "game/tournaments/prizes/prize_lines.h"
#include "game/tournaments/prizes/prize_pool_popup.h"

namespace game {

REGISTER(TournamentPaidCard);

// The copy is stored before the node is activated, because OnEnable draws from it.
void TournamentPaidCard::Enable(const Tournament& tournament) {
    _tournament = tournament;
    SetActive(true);
    SetUIProperties();
    LoadPotPicture(tournament.image, tournament._id, img_Logo, go_LoadingCircle);
}

void TournamentPaidCard::ShowSelected(bool selected) {
    SelectedImage->SetActive(selected);
    img_tab->SetActive(!selected);
}

void TournamentPaidCard::Set_Purchased() {
    _tournament.buyCouponPass = true;
    SetUIProperties();
}

void TournamentPaidCard::SetUIProperties() {
    // OnEnable can run before the card has been given a pot; the empty id then leaves the labels
    // alone.
    if (_tournament._id.empty()) return;
    txt_Title->SetText(_tournament.name);
    // With no prize ranges front() would be undefined, so the label keeps the text it had.
    if (!_tournament.pots_price_range.empty())
        txt_WinningPrize->SetText(PrizeDollarText(_tournament.pots_price_range.front().coins));
    txt_TotalMatches->SetText(std::to_string(_tournament.matchLimitCount));
    txt_TotalOvers->SetText(std::to_string(_tournament.overs));
    txt_EntryFee->SetText(DollarText(_tournament.paidAmount));

    using enum PaidTournamentStatus;
    // The order of the cases matters: a completed pot shows Completed even if its pass was never
    // bought, and an ongoing one still shows Pay until it is.
    const bool over = _tournament.is_completed == 1;
    Set_ButtonStatus(over                          ? Completed
                     : !_tournament.buyCouponPass  ? Pay
                     : _tournament.is_ongoing == 1 ? Join
                                                   : Registered);
    go_EndTimer->SetActive(!over);
    ShowCountdown();
    // RefreshUIElements calls this method itself, so the IsRunning test keeps a second countdown
    // from starting beside the first. On an inactive node nothing starts; the call from OnEnable
    // makes up for it.
    if (!over && !countdown.IsRunning() && node->ActiveInHierarchy())
        countdown = StartRoutine(RefreshUIElements());
}

void TournamentPaidCard::Set_ButtonStatus(PaidTournamentStatus status) {
    using enum PaidTournamentStatus;
    go_EntryButton->SetActive(status == Pay);
    go_RegisteredButton->SetActive(status == Registered);
    go_joinButton->SetActive(status == Join);
    go_CompletedButton->SetActive(status == Completed);
}

bool TournamentPaidCard::ShowCountdown() {
    const bool ongoing = _tournament.is_ongoing == 1;
    txt_TimerTitle->SetText(ongoing ? "TIME LEFT" : "STARTS IN");
    txt_EndTimer->SetText(ongoing ? _tournament.TimeLeftText() : _tournament.StartTimeText());
    // The formatted text carries a minus sign once its moment has passed, and that sign is the
    // only test for it here.
    return txt_EndTimer->Text().starts_with('-');
}

Routine TournamentPaidCard::RefreshUIElements() {
    // A stage that runs out changes the copy, and the redraw picks the new title, time and button.
    // The loop ends when the copy is marked as completed.
    while (_tournament.is_completed != 1) {
        co_await RealSeconds(1);
        if (!ShowCountdown()) continue;
        MoveToNextStage(_tournament);
        SetUIProperties();
    }
}

void TournamentPaidCard::OnClick_Winnings() {
    ORVA_SoundManager::Play_PopupOpen();
    if (!prizePoolPopup) return log::Error("The paid card has no prize pool popup");
    prizePoolPopup->Setup_Popup(_tournament);
}

void TournamentPaidCard::OnClicK_Buy() {
    ORVA_SoundManager::Play_PopupOpen();
    if (!paymentPopup) return log::Error("The paid card has no payment popup");
    paymentPopup->Setup_PaymentMode(_tournament.paidAmount, _tournament.name, this);
}

void TournamentPaidCard::OnClick_Join() {
    // Both the pass and a running pot are needed; otherwise the click only makes the foul sound.
    if (!_tournament.buyCouponPass || _tournament.is_ongoing != 1)
        return ORVA_SoundManager::Play_Foul();
    ORVA_SoundManager::Play_ButtonClick();
    DataBankManager::Instance()->EncryptSessionTournamentData(_tournament);
    TournamentUIManager::Instance->ShowTournamentDetailsPanel(_tournament);
}

}  // namespace game

/*
 * Weighs an entry fee against the user's points and wallet, and shows either the buy button or the
 * panel for adding balance. Both forms of Setup_PaymentMode go through Open, which shows the
 * stored balance at once and draws again when the server's answer comes. A successful payment
 * marks the card that opened the popup, if there was one, hides the popup and then runs the
 * caller's callback.
 */
#include "game/tournaments/passes/tournament_payment_popup.h"

#include "engine/core/text.h"
#include "engine/ui/label.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/facade/server_manager.h"
#include "game/session/records/economy_replies.h"
#include "game/session/store/data_bank_manager.h"
#include "game/tournaments/lobby/panel_parts.h"
#include "game/tournaments/lobby/pot_facts.h"
#include "game/tournaments/lobby/tournament_top_panel.h"
#include "game/tournaments/passes/tournament_paid_card.h"
#include "game/tournaments/prizes/prize_lines.h"
#include "game/tournaments/records/tournament.h"

namespace game {

REGISTER(TournamentPaymentPopup);

// Points and wallet count together: a fee of 5 against 1.50 in points and 2 in the wallet leaves
// 1.50 to add. The missing amount is written only when the funds fall short, so it has meaning
// only while needExtraCurrency is true.
void TournamentPaymentPopup::PaymentDetails::Calculate_CurrenCy() {
    const float available = currentQzInCurrency + currentWalletBalance;
    needExtraCurrency = entryFee > available;
    if (needExtraCurrency) aditionBalnceAmount = entryFee - available;
}

void TournamentPaymentPopup::Setup_PaymentMode(float entryFee, const std::string& title,
                                               Ref<TournamentPaidCard> card) {
    // Without a card the id stays empty, and OnClick_Buy then does nothing.
    std::string id = card ? card->Pot()._id : "";
    Open(entryFee, title, std::move(id), {});
    // Set after Open, which clears the card of the previous use.
    selected_TournamentTab = std::move(card);
}

void TournamentPaymentPopup::Setup_PaymentMode(const Tournament& pot, Paid paid) {
    Open(pot.paidAmount, pot.name, pot._id, std::move(paid));
}

void TournamentPaymentPopup::Open(float entryFee, const std::string& title, std::string pot,
                                  Paid paid) {
    selected_TournamentTab = nullptr;
    potId = std::move(pot);
    onPaid = std::move(paid);
    payment = PaymentDetails{.tournamentTitle = title, .entryFee = entryFee};
    SetBalance(DataBankManager::Instance()->Balance.get());
    // What is known may be old (a duel won since, or an address linked): the server's answer puts
    // it right while the popup is open, before the player can pay on it.
    ServerManager::Instance->GetUTCoins(
        WhileAlive(this, [this, pot = potId](const Balance& balance) {
            DataBankManager::Instance()->Balance = std::make_shared<Balance>(balance);
            TournamentTopPanel::RefreshBalance();
            // The answer may come after the popup was closed or opened for another pot. It still
            // updates the store, but draws only if the popup is showing the pot it was asked for.
            if (node->ActiveSelf() && potId == pot) SetBalance(&balance);
        }));
}

void TournamentPaymentPopup::SetBalance(const Balance* balance) {
    // A missing balance or an unreadable number counts as zero, so a fee above zero then leads to
    // the panel for adding balance.
    payment.currentQzCoin = balance ? text::ToFloat(balance->vorlin_point_balance).value_or(0) : 0;
    payment.currentQzInCurrency = payment.currentQzCoin / kPointsPerDollar;
    payment.currentWalletBalance = balance ? text::ToFloat(balance->usd_balance).value_or(0) : 0;
    payment.Calculate_CurrenCy();
    Show(payment);
}

void TournamentPaymentPopup::Show(const PaymentDetails& payment) {
    SetActive(true);
    go_TickMark_QzCoins->SetActive(true);
    // The wallet is ticked only when the points do not cover the fee: a fee of 5 with points worth
    // 3 ticks both, with points worth 5 only the points.
    go_TickMark_WalletBalance->SetActive(payment.entryFee > payment.currentQzInCurrency);
    panel_AddBalance->SetActive(payment.needExtraCurrency);
    go_Buy->SetActive(!payment.needExtraCurrency);

    txt_TournamentTitle->SetText(payment.tournamentTitle);
    txt_CurrentQzCoins->SetText(text::Number(payment.currentQzCoin, "N0"));
    txt_QzCoinsToCurrency->SetText(DollarText(payment.currentQzInCurrency));
    txt_CurrentWalletBalance->SetText(DollarText(payment.currentWalletBalance));
    for (const auto& fee : {txt_EntryFee, txt_FinalPrize_InBuyButton})
        fee->SetText(DollarText(payment.entryFee));
    // What the tokens above will lose, in their own count.
    txt_EntryFeePoints->SetText(PointsText(payment.entryFee));
    for (const auto& missing : {txt_AddingBalanceAmount, txt_AddingBalanceAmount_InAddButton})
        missing->SetText(DollarText(payment.aditionBalnceAmount));
}

void TournamentPaymentPopup::OnClick_Buy() {
    if (potId.empty() || !menu::IsOnline()) return;
    ORVA_SoundManager::Play_ButtonClick();
    PayEntryFee(potId, BusyUntil(WhileAlive(this, &TournamentPaymentPopup::OnPaid)));
}

void TournamentPaymentPopup::OnPaid(const APIResponse& reply) {
    // After a refusal the popup stays open and keeps its callback, so the player can try again.
    if (reply.Error) return menu::ShowFailure(reply.Message());
    // Taken out of the member first, so that it runs at most once. It is called last, when the
    // popup is already hidden, and so may open it again without being closed by this payment.
    const Paid paid = std::exchange(onPaid, {});
    OnPurchasedSuccessfull_Callback();
    if (paid) paid(reply);
}

void TournamentPaymentPopup::OnPurchasedSuccessfull_Callback() {
    if (selected_TournamentTab) selected_TournamentTab->Set_Purchased();
    SetActive(false);
}

void TournamentPaymentPopup::OnClick_AddBalance() {
    OnClick_Close();
    DataBankManager::Instance()->Open_MarketPlace();
}

void TournamentPaymentPopup::OnClick_Close() {
    ORVA_SoundManager::Play_PopupClose();
    SetActive(false);
}

}  // namespace game

#pragma once

#include <functional>
#include <string>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine::ui {
class Label;
}  // namespace engine::ui

namespace game {

class TournamentPaidCard;
struct APIResponse;
struct Balance;
struct Tournament;

/// Sets an entry fee against what the user has, and offers to pay it or to add to the balance.
/// Every road to a pass comes through it, so that nothing is taken before the price is named.
class TournamentPaymentPopup : public Behaviour {
public:
    /// Runs once the server has taken the fee; the popup shows a refusal itself.
    using Paid = std::function<void(const APIResponse&)>;

    /// All in dollars, but for the coins themselves.
    struct PaymentDetails {
        std::string tournamentTitle;
        float entryFee = 0;
        float currentQzCoin = 0, currentQzInCurrency = 0, currentWalletBalance = 0;
        float aditionBalnceAmount = 0;
        bool needExtraCurrency = false;

        void Calculate_CurrenCy();
    };

    void Setup_PaymentMode(float entryFee, const std::string& title, Ref<TournamentPaidCard> card);
    void Setup_PaymentMode(const Tournament& pot, Paid onPaid);
    void OnClick_Buy();
    void OnClick_AddBalance();
    void OnClick_Close();
    void OnPurchasedSuccessfull_Callback();

private:
    void Open(float entryFee, const std::string& title, std::string potId, Paid onPaid);
    /// None for a guest, or while nothing has been fetched.
    void SetBalance(const Balance* balance);
    void Show(const PaymentDetails& payment);
    void OnPaid(const APIResponse& reply);

    Ref<Node> panel_AddBalance, go_Buy, go_TickMark_QzCoins, go_TickMark_WalletBalance;
    Ref<ui::Label> txt_TournamentTitle, txt_EntryFee, txt_EntryFeePoints, txt_CurrentQzCoins,
        txt_QzCoinsToCurrency, txt_CurrentWalletBalance, txt_AddingBalanceAmount,
        txt_AddingBalanceAmount_InAddButton, txt_FinalPrize_InBuyButton;
    Ref<TournamentPaidCard> selected_TournamentTab;
    std::string potId;
    Paid onPaid;
    PaymentDetails payment;

    REFLECT(TournamentPaymentPopup, panel_AddBalance, go_Buy, go_TickMark_QzCoins,
            go_TickMark_WalletBalance, txt_TournamentTitle, txt_EntryFee, txt_EntryFeePoints,
            txt_CurrentQzCoins, txt_QzCoinsToCurrency, txt_CurrentWalletBalance,
            txt_AddingBalanceAmount, txt_AddingBalanceAmount_InAddButton,
            txt_FinalPrize_InBuyButton, OnClick_Buy, OnClick_AddBalance, OnClick_Close,
            OnPurchasedSuccessfull_Callback);
};

}  // namespace game

#pragma once

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "game/tournaments/records/tournament.h"

namespace engine::ui {
class Button;
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class TournamentPaymentPopup;
struct APIResponse;

/// What the pass panel says about a pot at this moment.
struct PassOffer {
    std::string label, countdown, buttonText;
    bool canClaim = false;

    /// None once the drop and the pot are both over.
    static std::optional<PassOffer> Of(const Tournament& pot);
};

/// Takes a "message" of the paid pots' socket into the pot, if it is about that pot.
void ApplyPassNews(Tournament& pot, std::string_view message);

/// One pot's pass: the countdown, the passes left and the claim button. It holds the socket open,
/// for the live count, as long as its node is shown.
class PlayPass : public Behaviour {
public:
    /// The user is found to hold the pass of the pot with this id.
    Event<const std::string&> OnPassHeld;

    void ShowPlayPass(const Tournament& pot);
    void HidePlayPass();
    void OnBuyButtonClicked();
    void OnHelpButtonClicked();

private:
    void OnEnable() override;
    void OnDisable() override;
    void ConnectSocket();
    void RefreshSocketData();
    void OnMessage(const std::string& message);
    void RefreshPaidUI();
    Routine AnimateUI();
    Routine RefreshTimer();
    void PaidTournamentEntryFeeCallback(const APIResponse& reply);

    Ref<Node> Bg, loadingCircle, roundedPulseEffect;
    Ref<ui::Label> playPassStartsInLabel, playPassStartsInText, remainingPlayPassText,
        buyButtonText, feeText;
    Ref<ui::Button> buyButton;
    Ref<ui::Image> contentImage;
    /// Names the price before the claim takes it.
    Ref<TournamentPaymentPopup> paymentPopup;
    /// Below the marketplace's address.
    std::string helpPage;

    Tournament tournament;

    REFLECT(PlayPass, Bg, loadingCircle, roundedPulseEffect, playPassStartsInLabel,
            playPassStartsInText, remainingPlayPassText, buyButtonText, feeText, buyButton,
            contentImage, paymentPopup, helpPage, HidePlayPass, OnBuyButtonClicked,
            OnHelpButtonClicked);
};

}  // namespace game

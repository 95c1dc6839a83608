#pragma once

#include "game/tournaments/lobby/panel_base.h"

namespace game {

class PlayPass;
class PrizePoolPopup;
class TournamentPaidCard;
class TournamentPaymentPopup;
struct APIResponse;
struct TournamentGroup;

/// The page of the paid pots: a card to each, and the pass of the chosen one.
class PassesPanel : public PanelBase {
public:
    void Enable(const Data& /*data*/) override { SetActive(true); }
    void OnPopupOpen() override;
    void ShowPots(const TournamentGroup& group);
    /// Opens the payment of the chosen pot.
    void BuyChosen();

private:
    void Awake() override;
    void OnEnable() override;
    void OnPots(const APIResponse& reply);
    void Choose(const Ref<TournamentPaidCard>& card);
    void OnPassHeld(const std::string& potId);

    Ref<TournamentPaidCard> cardTemplate;
    Ref<Node> cardParent, noPasses;
    Ref<PlayPass> playPass;
    Ref<PrizePoolPopup> prizePoolPopup;
    Ref<TournamentPaymentPopup> paymentPopup;

    Ref<TournamentPaidCard> chosen;

    REFLECT_DERIVED(PassesPanel, PanelBase, cardTemplate, cardParent, noPasses, playPass,
                    prizePoolPopup, paymentPopup, BuyChosen);
};

}  // namespace game

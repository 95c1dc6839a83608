#pragma once

#include <array>

#include "game/tournaments/lobby/panel_base.h"

namespace engine::ui {
class Button;
class Image;
class Label;
class ScrollView;
}  // namespace engine::ui

namespace game {

class ActivationCodePopup;
class TournamentCard;
class TournamentPaymentPopup;
struct APIResponse;
struct TournamentGroup;

/// The list of tournaments in three sections, with the chosen one's prizes and the join button.
/// The session tournament follows the choice.
class TournamentsPanel : public PanelBase {
public:
    void Enable(const Data& /*data*/) override { SetActive(true); }
    void OnPopupOpen() override;

    void GetTournaments();
    void PopulateTournamentCards(const TournamentGroup& group);
    void Select(int index);
    /// Draws the choice, its prizes and the join button.
    void SetTournamentUIProperties();
    /// Shows the chosen pot's details, unless it is far from starting. Other pots are ignored.
    void EnableTournamentDetailsInfo(const Tournament& tournament);
    /// Puts a card under the heading that its pot's flags call for, and hides the empty sections.
    void PlaceCard(const Ref<TournamentCard>& card);

    /// An empty pot while the list is empty.
    Tournament GetCurrentTournament() const;
    int CurrentSelectedTournamentIndex() const { return currentSelectedTournamentIndex; }
    const std::vector<Ref<TournamentCard>>& Cards() const { return allTournamentCards; }
    /// The scene's, through which a card buys its pass.
    const Ref<TournamentPaymentPopup>& PaymentPopup() const { return paymentPopup; }

    void OnClick_Join();
    /// The server has taken an entry code for the chosen pot.
    void MarkCodeAccepted();
    void ShowActivatedCouponCodeFail();

private:
    void OnEnable() override;
    void GetTournamentsCallback(const APIResponse& reply);
    Ref<Node> SectionOf(const Tournament& pot) const;
    void HideEmptySections();
    void ShowPrizes();
    void ShowJoinButton(const Tournament& pot);

    Ref<TournamentCard> cardTemplate;
    /// Each has its heading as its first child.
    Ref<Node> _ongoingInstantiationParent, _upcomingInstantiationParent,
        _completedInstantiationParent;
    Ref<ui::ScrollView> scrollView;
    Ref<Node> noTournament, TournamentDetailInfo, prizePanel, paidActivationNotAvailablePanel;
    Ref<ActivationCodePopup> activationCodePopup;
    Ref<TournamentPaymentPopup> paymentPopup;
    Ref<ui::Button> joinButton;
    Ref<ui::Label> joinButtonText, nameText, rulesText;
    /// Gold, silver and bronze.
    std::vector<Ref<ui::Label>> prizeTexts;
    std::vector<Ref<ui::Image>> prizeCoins;

    std::vector<Ref<TournamentCard>> allTournamentCards;
    int currentSelectedTournamentIndex = 0;

    REFLECT_DERIVED(TournamentsPanel, PanelBase, cardTemplate, _ongoingInstantiationParent,
                    _upcomingInstantiationParent, _completedInstantiationParent, scrollView,
                    noTournament, TournamentDetailInfo, prizePanel, paidActivationNotAvailablePanel,
                    activationCodePopup, paymentPopup, joinButton, joinButtonText, nameText,
                    rulesText, prizeTexts, prizeCoins, OnClick_Join);
};

}  // namespace game

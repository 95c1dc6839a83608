#pragma once

#include "game/tournaments/lobby/panel_base.h"

namespace game {

class TournamentPaymentPopup;

/// Switches between the panels of the tournament scene, and leads out of it.
class TournamentUIManager : public Behaviour {
public:
    static inline Ref<TournamentUIManager> Instance;

    void ShowPanel(const Ref<PanelBase>& panel, const PanelBase::Data& data = {});
    void ShowTournamentListPanel();
    void ShowTournamentDetailsPanel(const Tournament& tournament);
    void ShowMyWinningPanel();
    void ShowPassesPanel() { ShowPanel(passesPanel); }
    /// That of the side that the home screen shows.
    void ShowTournamentLeaderBoardPanel();
    void ShowSettingsPanel();
    void CloseSettingPanel();

    /// One step back in the panels' history.
    void Back();
    /// The top bar's back button, and the back key.
    void OnClick_Back_At_Top();
    void OnClick_Home();
    void OnClick_Cards() { OnClick_Home(); }
    void OnClick_Coin();
    void OnClick_Cash() { OnClick_Coin(); }
    void OnClick_Discord();

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    Ref<PanelBase> PanelTournament, passesPanel, PanelTournamentDetails, PanelTournamentLeaderBoard,
        nvrdPanelTournamentLeaderBoard, winningsPanel;
    OptionalRef<Node> settingsPanel, activationCodePopup, panelMatchHistory;
    /// Closed by the back key before anything else.
    Ref<TournamentPaymentPopup> paymentPopup;
    Ref<PanelBase> _currentPanel, _previousPanel;

    REFLECT(TournamentUIManager, PanelTournament, passesPanel, ShowPassesPanel,
            PanelTournamentDetails, PanelTournamentLeaderBoard, nvrdPanelTournamentLeaderBoard,
            winningsPanel, settingsPanel, activationCodePopup, panelMatchHistory, paymentPopup,
            ShowTournamentListPanel, ShowMyWinningPanel, ShowTournamentLeaderBoardPanel,
            ShowSettingsPanel, CloseSettingPanel, Back, OnClick_Back_At_Top, OnClick_Home,
            OnClick_Cards, OnClick_Coin, OnClick_Cash, OnClick_Discord);
};

}  // namespace game

#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "game/prelude.h"

namespace engine::ui {
class Toggle;
}

namespace game {

class CountryView;
class SingleTableRowController;
class SingleTeamNameChooser;
class TournamentFixturePrefabController;
class WcPlayerCard;
enum class TournamentDifficulty;
struct APIResponse;
struct MatchScoreCard;

namespace world_cup {

/// The screens of the "WorldCup" scene: menu, team chooser, and the lobby between matches.
class TournamentUIManager : public Behaviour {
public:
    /// Set from the scene's start.
    static inline Ref<TournamentUIManager> Instance;

    void ChosenTeam(const std::string& teamName);
    /// The lobby of the next match is open: the player has not gone back since asking to play it.
    bool ShowsNextMatch() const { return nextMatchLobbyPanel && nextMatchLobbyPanel->ActiveSelf(); }
    void UpdateSimGamePopup(const MatchScoreCard& card);

private:
    void OnEnable() override;
    void Start() override;
    /// Shows one of the three base panels and closes what lay over the last.
    void ShowPanel(const Ref<Node>& panel);
    /// With a click, as the buttons of the overlays do it.
    void Open(Ref<Node> overlay);
    void Close(Ref<Node> overlay);

    // The menu.
    void OpenMainPanel();
    void OnProgressReply(const APIResponse& reply);
    void ShowContinue(bool shown);
    void BackToMainPanel();
    void LoadTournamentClicked();
    void InfoClicked();
    void BackClicked();

    // The chooser.
    void OpenTeamChooser();
    void GiveUpLastRun();
    void ShowTeamChooser();
    void OnToggleEasyChanged(bool isOn);
    void OnToggleMedChanged(bool isOn);
    void OnToggleHardChanged(bool isOn);
    void OnToggleChanged(TournamentDifficulty difficulty, bool isOn);
    void TeamChooserConfirmed();
    void OnEntryPaid(const APIResponse& reply);

    // The lobby.
    void UiReadyForNextMatch();
    void ShowNextMatch(const MatchScoreCard& match);
    void ShowWinner();
    void FillFixtures();
    void FillTable();
    void StartGameClicked();
    void SimGameClicked();
    void FixturesClicked();
    void Onclick_Squad();

    Ref<Node> mainPanel, loadTournamentBtn, infoPopup;
    /// The same button in two looks: it is the main action only when there is nothing to continue.
    Ref<Node> newPrimaryBtn, newSecondaryBtn;
    Ref<ui::Label> infoPopupText;

    Ref<Node> teamChooserPanel;
    Ref<ui::Toggle> easyToggle;
    Ref<Node> teamNameContentParent;
    Ref<SingleTeamNameChooser> teamNameChoosePrefab;
    std::vector<Ref<SingleTeamNameChooser>> teamChoosersList;
    Ref<CountryView> chosenTeam;
    Ref<ui::Label> _entryFeeText, _firstPrizeTxt, _secondPrizeTxt, _thirdPrizeTxt;

    Ref<Node> nextMatchLobbyPanel, nextMatchView, winnerView;
    Ref<ui::Label> nextMatchText, matchInfoTxt, simCost;
    Ref<CountryView> nextMatchTeamOne, nextMatchTeamTwo, winnerFlagLeft, winnerFlagRight;

    Ref<Node> simGameConfirmPopUp;
    Ref<CountryView> simTeamOne, simTeamTwo;
    Ref<ui::Label> simTeamOneScore, simTeamTwoScore, simTeamResult;

    Ref<Node> squadPanel;
    Ref<CountryView> squadTeam;
    std::vector<Ref<WcPlayerCard>> batsmanSquad, bowlerSquad;

    Ref<Node> fixturesPanel, fixtureListContentParent;
    Ref<ui::Toggle> groupStageBar, finalStageBar;
    Ref<TournamentFixturePrefabController> fixtureListPrefab, FinalFixture;
    std::array<Ref<TournamentFixturePrefabController>, 2> semiFinalFixture;

    Ref<Node> groupTablePanel, groupTableListContentParent;
    Ref<SingleTableRowController> groupTableListPrefab;

    REFLECT(TournamentUIManager, mainPanel, loadTournamentBtn, infoPopup, newPrimaryBtn,
            newSecondaryBtn, infoPopupText, teamChooserPanel, easyToggle, teamNameContentParent,
            teamNameChoosePrefab, chosenTeam, _entryFeeText, _firstPrizeTxt, _secondPrizeTxt,
            _thirdPrizeTxt, nextMatchLobbyPanel, nextMatchView, winnerView, nextMatchText,
            matchInfoTxt, simCost, nextMatchTeamOne, nextMatchTeamTwo, winnerFlagLeft,
            winnerFlagRight, simGameConfirmPopUp, simTeamOne, simTeamTwo, simTeamOneScore,
            simTeamTwoScore, simTeamResult, squadPanel, squadTeam, batsmanSquad, bowlerSquad,
            fixturesPanel, fixtureListContentParent, groupStageBar, finalStageBar,
            fixtureListPrefab, FinalFixture, semiFinalFixture, groupTablePanel,
            groupTableListContentParent, groupTableListPrefab, Open, Close, BackToMainPanel,
            LoadTournamentClicked, InfoClicked, BackClicked, OpenTeamChooser, OnToggleEasyChanged,
            OnToggleMedChanged, OnToggleHardChanged, TeamChooserConfirmed, StartGameClicked,
            SimGameClicked, FixturesClicked, Onclick_Squad);
};

}  // namespace world_cup
}  // namespace game

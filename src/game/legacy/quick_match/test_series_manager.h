#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace game {

class QMOppoTeamScrollController;
class QMPlayerTeamScrollController;
class QMTeamScrollController;
class SavedGameChecker;
class XMLGamePlayers;

/// The test series set-up of the single-player game: a test side for each side from the
/// quick match's two team lists, then the overs and the difficulty, then the ground. A test is
/// always played at the same ground, pitch, weather and time of day.
class TestSeriesManager : public Behaviour {
public:
    /// Where every test is played, whatever the stadium panel shows.
    static constexpr auto kStadium = "1";
    static constexpr int kPitchType = 1, kPitchWeather = 1, kMatchTime = 1;

    void Init();
    void OnPlayerNextTeamTypeClicked();
    void OnPlayerPrevTeamTypeClicked();
    void OnOppoNextTeamTypeClicked();
    void OnOppoPrevTeamTypeClicked();
    void OnPlayerSelectionNextButtonClicked();
    void OnPlayerSelectionBackButtonClicked();
    void OnMatchSettingsNextButtonClicked();
    void OnMatchSettingsBackButtonClicked();
    void OnStadiumSelectionNextButtonClicked();
    void OnStadiumSelectionBackButtonClicked();
    void LoadSquadManagement();
    void LoadGame();
    void OnOversNextClicked();
    void OnOversPrevClicked();
    void OnDifficulyNextClicked();
    void OnDifficulyPrevClicked();
    /// Stores the whole match set-up for the squad screen and the match.
    void SavePrefsForGameScene();

    int curPlayerTeamTypePointer = 0, curOpponentTeamTypePointer = 0;
    int INIT_PLAYER_TEAM_ID = 2, INIT_OPP0_TEAM_ID = 3;
    int playerIndex = 0, oppoIndex = 0;
    std::string curPlayerTeamId, curOppTeamId;
    int oversIndex = 1, difficultyIndex = 1;

    Ref<Node> PanelHome, PanelMatchSettings, PanelStadiumSelection, PanelSavedGamePopup;
    Ref<Node> NextButton;
    Ref<ui::Button> oversNextButton, oversPrevButton, diffNextButton, diffPrevButton;
    Ref<ui::Label> textOvers, textDifficulty;
    Ref<ui::Label> playerTeamTypeText, oppoTeamTypeText, playerTeamNameText, oppoTeamNameText;
    Ref<ui::Label> playerTeamRankText, oppoTeamRankText;
    Ref<QMPlayerTeamScrollController> playerScrollController;
    Ref<QMOppoTeamScrollController> oppoScrollController;
    Ref<SavedGameChecker> savedGameChecker;
    Ref<XMLGamePlayers> xmlGamePlayers;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void Click();
    Ref<QMTeamScrollController> List(bool isPlayer) const;
    const std::string& TeamType(bool isPlayer) const;
    void FillSide(bool isPlayer);
    void ShowSide(bool isPlayer, int row);
    void ReadSettledRow(bool isPlayer);
    Routine SnapAfter(Ref<QMTeamScrollController> list);
    void StepTeamType(bool isPlayer, int step);
    void ShowOvers();
    void ShowDifficulty();

    Ref<Node> sfx;

    REFLECT(TestSeriesManager, INIT_PLAYER_TEAM_ID, INIT_OPP0_TEAM_ID, oversIndex, difficultyIndex,
            PanelHome, PanelMatchSettings, PanelStadiumSelection, PanelSavedGamePopup, NextButton,
            oversNextButton, oversPrevButton, diffNextButton, diffPrevButton, textOvers,
            textDifficulty, playerTeamTypeText, oppoTeamTypeText, playerTeamNameText,
            oppoTeamNameText, playerTeamRankText, oppoTeamRankText, playerScrollController,
            oppoScrollController, savedGameChecker, xmlGamePlayers, Init,
            OnPlayerNextTeamTypeClicked, OnPlayerPrevTeamTypeClicked, OnOppoNextTeamTypeClicked,
            OnOppoPrevTeamTypeClicked, OnPlayerSelectionNextButtonClicked,
            OnPlayerSelectionBackButtonClicked, OnMatchSettingsNextButtonClicked,
            OnMatchSettingsBackButtonClicked, OnStadiumSelectionNextButtonClicked,
            OnStadiumSelectionBackButtonClicked, LoadSquadManagement, LoadGame, OnOversNextClicked,
            OnOversPrevClicked, OnDifficulyNextClicked, OnDifficulyPrevClicked,
            SavePrefsForGameScene);
};

}  // namespace game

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
class TopbarManager;
class XMLGamePlayers;

/// The quick-match set-up of the single-player game: a team for each side from two wheels of
/// flags, the match fee for the regional leagues, then the overs and the difficulty.
class QuickMatchManager : public Behaviour {
public:
    /// The coins that a quick match of a regional league costs.
    static constexpr int kMatchFee = 500;
    static constexpr auto kFeeKey = "PREFS_QUCIKMATCH_FEE";
    /// The wheel's cell under its centre mark lies this far along from the wheel's left edge.
    static constexpr float kCentreMark = 450;

    void Init();
    void OnPlayerNextTeamTypeClicked();
    void OnPlayerPrevTeamTypeClicked();
    void OnOppoNextTeamTypeClicked();
    void OnOppoPrevTeamTypeClicked();
    void OnPlayerSelectionNextButtonClicked();
    void ShowMatchFeePopup();
    void OnMatchFeeCoinsClicked();
    void OnMatchFeeWatchVideoClicked();
    void CloseMatchFeePopup();
    void OpenMatchSettings();
    void OnOversNextClicked();
    void OnOversPrevClicked();
    void OnDifficulyNextClicked();
    void OnDifficulyPrevClicked();
    /// Stores the teams, overs and difficulty for the screens and the match that follow.
    void OnMatchSettingsNextButtonClicked();
    void OnMatchSettingsBackButtonClicked();
    void OnStadiumSelectionNextButtonClicked();
    void OnStadiumSelectionBackButtonClicked();
    void LoadSquadManagement();
    void LoadGame();
    void OnPlayerSelectionBackButtonClicked();
    void LevelCheck();
    int GetPlayerIndex() const { return playerIndex; }
    static bool IsDiffOpponents(const std::string& playerTeamId, const std::string& oppTeamId) {
        return playerTeamId != oppTeamId;
    }
    /// The display name of a team type, and how many teams it has.
    static std::string TypeName(const std::string& teamType);
    static int TeamCount(const std::string& teamType);
    /// Steps a selector's position by one within [0, last] and enables its arrows to match.
    static void StepSelector(int& position, int last, int step, ui::Button& next, ui::Button& prev);
    void CheckBackButtonPress() {}
    void SavePrefsForGameScene() {}

    std::string playerTeamType = "ODI", oppoTeamType = "ODI";
    int curPlayerTeamTypePointer = 0, curOpponentTeamTypePointer = 0;
    int playerTeamTypeTotalTeams = 1, oppoTeamTypeTotalTeams = 1;
    int INIT_PLAYER_TEAM_ID = 1, INIT_OPP0_TEAM_ID = 2;
    int playerIndex = 0, oppoIndex = 0;
    int playerDataIndex = 0, oppoDataIndex = 0;
    std::string curPlayerTeamId, curOppTeamId;
    int oversIndex = 1, difficultyIndex = 1;

    Ref<Node> PanelHome, PanelMatchSettings, PanelStadiumSelection, PanelSavedGamePopup;
    Ref<Node> PanelMatchFeePopup;
    Ref<ui::Button> ButtonMatchFeeCoins, ButtonMatchFeeWatchVideo;
    Ref<Node> NextButton, MatchSettingNextButton, lockImg;
    Ref<ui::Button> oversNextButton, oversPrevButton, diffNextButton, diffPrevButton;
    Ref<ui::Label> textOvers, textDifficulty;
    Ref<ui::Label> playerTeamTypeText, oppoTeamTypeText, playerTeamNameText, oppoTeamNameText;
    Ref<ui::Label> playerTeamRankText, oppoTeamRankText;
    Ref<QMPlayerTeamScrollController> playerScrollController;
    Ref<QMOppoTeamScrollController> oppoScrollController;
    Ref<SavedGameChecker> savedGameChecker;
    Ref<TopbarManager> topbarManager;
    Ref<XMLGamePlayers> xmlGamePlayers;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void Click();
    Routine SnapAfter(Ref<QMTeamScrollController> wheel);
    void StepTeamType(bool isPlayer, int step);
    void ShowSide(bool isPlayer, int row);
    void ShowCentredTeam(bool isPlayer);
    void ShowOvers();
    void ShowDifficulty();

    Ref<Node> sfx;

    REFLECT(QuickMatchManager, INIT_PLAYER_TEAM_ID, INIT_OPP0_TEAM_ID, oversIndex, difficultyIndex,
            PanelHome, PanelMatchSettings, PanelStadiumSelection, PanelSavedGamePopup,
            PanelMatchFeePopup, ButtonMatchFeeCoins, ButtonMatchFeeWatchVideo, NextButton,
            MatchSettingNextButton, lockImg, oversNextButton, oversPrevButton, diffNextButton,
            diffPrevButton, textOvers, textDifficulty, playerTeamTypeText, oppoTeamTypeText,
            playerTeamNameText, oppoTeamNameText, playerTeamRankText, oppoTeamRankText,
            playerScrollController, oppoScrollController, savedGameChecker, topbarManager,
            xmlGamePlayers, Init, OnPlayerNextTeamTypeClicked, OnPlayerPrevTeamTypeClicked,
            OnOppoNextTeamTypeClicked, OnOppoPrevTeamTypeClicked,
            OnPlayerSelectionNextButtonClicked, ShowMatchFeePopup, OnMatchFeeCoinsClicked,
            OnMatchFeeWatchVideoClicked, CloseMatchFeePopup, OpenMatchSettings, OnOversNextClicked,
            OnOversPrevClicked, OnDifficulyNextClicked, OnDifficulyPrevClicked,
            OnMatchSettingsNextButtonClicked, OnMatchSettingsBackButtonClicked,
            OnStadiumSelectionNextButtonClicked, OnStadiumSelectionBackButtonClicked,
            LoadSquadManagement, LoadGame, OnPlayerSelectionBackButtonClicked, LevelCheck,
            CheckBackButtonPress, SavePrefsForGameScene);
};

}  // namespace game

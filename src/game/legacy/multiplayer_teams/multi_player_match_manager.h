#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace game {

class MPPlayerTeamScrollController;
class TopbarManager;
class XMLGamePlayers;

/// The older team screen of a multiplayer match: a team from a list of flags, the fixed overs
/// and the match fee in tokens, then the score-mode matchmaking of the live game. The team chosen
/// lives only on this screen.
class MultiPlayerMatchManager : public Behaviour {
public:
    static constexpr int kCoinsFee = 500;
    static constexpr auto kFeeKey = "PREFS_QUCIKMATCH_FEE";
    /// The cell under the centre mark lies this far along from the list's left edge.
    static constexpr float kCentreMark = 450;

    /// The tokens a team type's match costs, and the word after them.
    static int TokensFeeOf(const std::string& teamType);
    static std::string FeeText(const std::string& teamType);

    void Init();
    void OnPlayerNextTeamTypeClicked();
    void OnPlayerPrevTeamTypeClicked();
    void OnPlayerSelectionNextButtonClicked();
    void OpenMatchFeePopup();
    /// The matchmaking with tokens enough for the fee, else the tokens panel; none are taken.
    void CheckForTokens();
    void OpenMPType();
    void OpenPanelTokens();
    void ClosePanelTokens();
    void CloseMatchFeePopup();
    void ShowMatchFeePopup();
    void OnMatchFeeCoinsClicked();
    /// A click, and the notice that this game has no videos, so that the button is not dead.
    void OnMatchFeeWatchVideoClicked();
    void OnMatchSettingsNextButtonClicked();
    void LoadGame();
    void LoadSquadManagement();
    void SavePrefsForGameScene() {}
    void OnOversNextClicked();
    void OnOversPrevClicked();
    void LevelCheck();
    void OnPlayerSelectionBackButtonClicked();
    int GetPlayerIndex() const { return playerIndex; }
    static bool IsDiffOpponents(const std::string& curPlayerTeamId,
                                const std::string& curOppTeamId) {
        return curPlayerTeamId != curOppTeamId;
    }

    std::string playerTeamType = "ODI";
    int curPlayerTeamTypePointer = 0, playerTeamTypeTotalTeams = 1;
    int INIT_PLAYER_TEAM_ID = 1;
    int playerIndex = 0, playerDataIndex = 0;
    std::string curPlayerTeamId;
    int oversIndex = 0, tokensFee = 1;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void Click();
    Routine SnapAfter();
    void StepTeamType(int step);
    void ShowRow(int row);
    void ShowCentredTeam();
    void ShowOvers();

    Ref<Node> PanelTeam, PanelMatchFeePopup, PanelTokens;
    Ref<ui::Label> textTokens;
    Ref<ui::Button> ButtonMatchFeeCoins, ButtonMatchFeeWatchVideo;
    Ref<ui::Button> oversNextButton, oversPrevButton;
    Ref<ui::Label> textOvers;
    Ref<Node> lockImg, MatchSettingNextButton;
    Ref<ui::Label> playerTeamTypeText, playerTeamNameText, playerTeamRankText;
    Ref<MPPlayerTeamScrollController> playerScrollController;
    Ref<TopbarManager> topbarManager;
    Ref<XMLGamePlayers> xmlGamePlayers;
    Ref<Node> sfx;

    REFLECT(MultiPlayerMatchManager, INIT_PLAYER_TEAM_ID, oversIndex, tokensFee, PanelTeam,
            PanelMatchFeePopup, PanelTokens, textTokens, ButtonMatchFeeCoins,
            ButtonMatchFeeWatchVideo, oversNextButton, oversPrevButton, textOvers, lockImg,
            MatchSettingNextButton, playerTeamTypeText, playerTeamNameText, playerTeamRankText,
            playerScrollController, topbarManager, xmlGamePlayers, Init,
            OnPlayerNextTeamTypeClicked, OnPlayerPrevTeamTypeClicked,
            OnPlayerSelectionNextButtonClicked, OpenMatchFeePopup, CheckForTokens, OpenMPType,
            OpenPanelTokens, ClosePanelTokens, CloseMatchFeePopup, ShowMatchFeePopup,
            OnMatchFeeCoinsClicked, OnMatchFeeWatchVideoClicked, OnMatchSettingsNextButtonClicked,
            LoadGame, LoadSquadManagement, SavePrefsForGameScene, OnOversNextClicked,
            OnOversPrevClicked, LevelCheck, OnPlayerSelectionBackButtonClicked);
};

}  // namespace game

#pragma once

#include <string>

#include "game/legacy/quick_match/team_set_up_screen.h"

namespace engine::ui {
class Button;
}  // namespace engine::ui

namespace game {

class TopbarManager;
struct CupRules;

/// The quick-match set-up of the single-player game: a team for each side from two wheels of
/// flags, the match fee for the regional leagues, then the overs and the difficulty. A cup's
/// set-up is the same screen with the cup's sides, overs and difficulties, and no fee.
class QuickMatchManager : public TeamSetUpScreen {
public:
    /// The coins that a quick match of a regional league costs.
    static constexpr int kMatchFee = 500;
    static constexpr auto kFeeKey = "PREFS_QUCIKMATCH_FEE";

    void OnPlayerSelectionNextButtonClicked();
    void ShowMatchFeePopup();
    void OnMatchFeeCoinsClicked();
    void OnMatchFeeWatchVideoClicked();
    void CloseMatchFeePopup();
    void OpenMatchSettings();
    /// Stores the teams, overs and difficulty for the screens and the match that follow.
    void OnMatchSettingsNextButtonClicked();
    void LoadGame();
    void Init() override;
    void LevelCheck();
    int GetPlayerIndex() const { return playerIndex; }
    /// The display name of a team type, and how many teams it has.
    static std::string TypeName(const std::string& teamType);
    static int TeamCount(const std::string& teamType);
    void CheckBackButtonPress() {}
    void SavePrefsForGameScene() {}

    int playerTeamTypeTotalTeams = 1, oppoTeamTypeTotalTeams = 1;
    /// The match format of the cup that the screen sets up a match of; 0 for the quick match.
    int cupFormat = 0;

    Ref<Node> PanelMatchFeePopup;
    Ref<ui::Button> ButtonMatchFeeCoins, ButtonMatchFeeWatchVideo;
    Ref<Node> MatchSettingNextButton, lockImg;
    Ref<TopbarManager> topbarManager;

private:
    /// The rules of the cup set up; none for the quick match.
    const CupRules* Cup() const;
    int MatchFormat() const override;
    std::span<const std::string> TeamTypes() const override;
    std::string TypeTitle(const std::string& teamType) const override;
    int RowsOfSide(bool isPlayer) const override;
    std::span<const int> Overs() const override;
    std::span<const int> Difficulties() const override;
    /// The user's wheel stays where it was laid out.
    bool MovesPlayerListAtStart() const override { return false; }
    std::span<const std::string_view> Sides() const override;
    void OnTeamTypeChosen(bool isPlayer) override;
    bool CloseOwnPopup() override;

    REFLECT_DERIVED(QuickMatchManager, TeamSetUpScreen, cupFormat, PanelMatchFeePopup,
                    ButtonMatchFeeCoins, ButtonMatchFeeWatchVideo, MatchSettingNextButton, lockImg,
                    topbarManager, OnPlayerSelectionNextButtonClicked, ShowMatchFeePopup,
                    OnMatchFeeCoinsClicked, OnMatchFeeWatchVideoClicked, CloseMatchFeePopup,
                    OpenMatchSettings, OnMatchSettingsNextButtonClicked, LoadGame, LevelCheck,
                    CheckBackButtonPress, SavePrefsForGameScene);
};

}  // namespace game

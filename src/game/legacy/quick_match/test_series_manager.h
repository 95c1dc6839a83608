#pragma once

#include <string>

#include "game/legacy/quick_match/team_set_up_screen.h"

namespace game {

/// The test series set-up of the single-player game: a test side for each side from the
/// quick match's two team lists, then the overs and the difficulty, then the ground. A test is
/// always played at the same ground, pitch, weather and time of day.
class TestSeriesManager : public TeamSetUpScreen {
public:
    /// Where every test is played, whatever the stadium panel shows.
    static constexpr auto kStadium = "1";
    static constexpr int kPitchType = 1, kPitchWeather = 1, kMatchTime = 1;

    TestSeriesManager() {
        INIT_PLAYER_TEAM_ID = 2;
        INIT_OPP0_TEAM_ID = 3;
    }

    void OnPlayerSelectionNextButtonClicked();
    void OnMatchSettingsNextButtonClicked();
    /// Stores the set-up, then goes on to the squads.
    void LoadSquadManagement() override;
    void LoadGame();
    /// Stores the whole match set-up for the squad screen and the match.
    void SavePrefsForGameScene();

private:
    int MatchFormat() const override;
    std::span<const std::string> TeamTypes() const override;
    std::span<const int> Overs() const override;
    std::span<const int> Difficulties() const override;

    REFLECT_DERIVED(TestSeriesManager, TeamSetUpScreen, OnPlayerSelectionNextButtonClicked,
                    OnMatchSettingsNextButtonClicked, LoadGame, SavePrefsForGameScene);
};

}  // namespace game

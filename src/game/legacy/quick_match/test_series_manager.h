#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/legacy/quick_match/team_set_up_screen.h"

namespace game {

/// The test series set-up of the single-player game: a test side for each side from the
/// quick match's two team lists, then the overs and the difficulty, then the ground. A test is
/// always played at the same ground, pitch, weather and time of day.
class TestSeriesManager : public TeamSetUpScreen {
public:
    /// The single-player game's ground of every test; the road plays it at its own ground, which
    /// the stadium panel names.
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

    /// The stadium panel's name and picture of the ground.
    Ref<ui::Label> groundName;
    Ref<ui::Image> groundPicture;

private:
    void Init() override;
    int MatchFormat() const override;
    std::span<const std::string> TeamTypes() const override;
    std::span<const int> Overs() const override;
    std::span<const int> Difficulties() const override;

    REFLECT_DERIVED(TestSeriesManager, TeamSetUpScreen, groundName, groundPicture,
                    OnPlayerSelectionNextButtonClicked, OnMatchSettingsNextButtonClicked, LoadGame,
                    SavePrefsForGameScene);
};

}  // namespace game

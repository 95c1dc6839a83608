// The single-player game's quick match, drawn at 1280 x 720 as the live match's over is, at the
// graphics level that the game chooses for itself on this machine's renderer: nothing here sets
// one.

#include <benchmark/benchmark.h>

#include "drawn_figures.h"
#include "drive/driver/batter.h"
#include "drive/driver/driver.h"
#include "engine/render/quality.h"
#include "game/legacy/home/classic_graphics.h"
#include "platform/storage/prefs.h"

namespace drive {
namespace {

/// A new guest of the classic game, from the sign-in through the quick match's default sides,
/// settings, ground and squad, to the end of the first over.
void ClassicMatch(benchmark::State& state) {
    std::ostringstream answers;
    Driver game({.framesPerSecond = 20}, answers);
    game.NameRendererToDevice();
    std::istringstream into(R"(
        classic
        wait scene AuthenticationScene
        wait control Login/Guest
        tap Login/Guest
        wait control "ACCEPT"
        tap "ACCEPT"
        wait scene SceneTitleSplash
        tap Play
        wait scene SceneHome
        wait control SpinPanel/Frame/Side/Close
        tap SpinPanel/Frame/Side/Close
        wait control PanelPopup/Frame/Buttons/Ok
        tap PanelPopup/Frame/Buttons/Ok
        tap Tiles/QuickMatch
        wait scene SceneTeamSel_QuickMatch
        wait 1
        tap NextButton
        wait control MatchSettingNextButton
        tap MatchSettingNextButton
        wait scene SceneStadiumSelection
        wait control StadiumPanel/Next
        tap StadiumPanel/Next
        wait scene SceneLoadingSquad
        wait control "PLAY"
        tap "PLAY"
        wait scene GameScene 60
        wait control "Ready" 60
        tap "Ready"
        wait control "Skip" 20
        tap "Skip")");
    game.RunLines(into, "classic");

    game.ResetStats();
    engine::RandomGenerator chance(1);
    for (auto _ : state) {
        if (Batter(game, chance).Bat(6, false) < 6) {
            return state.SkipWithError("the match ended within its first over");
        }
    }

    ReportDrawnFigures(state, game);
    // The level that the home chose on its first visit, and the renderer's quality in the match.
    constexpr std::array<std::string_view, 4> kLevels{"no level", "Low", "Medium", "High"};
    const int level = platform::Prefs::GetInt(game::ClassicGraphics::kLevelKey);
    state.SetLabel(fmt::format(
        "{}, \"{}\"", level >= 0 && level < 4 ? kLevels[static_cast<std::size_t>(level)] : "?",
        engine::Quality::kNames[static_cast<std::size_t>(engine::Quality::level)]));
}

BENCHMARK(ClassicMatch)->Apply(Once);

}  // namespace
}  // namespace drive

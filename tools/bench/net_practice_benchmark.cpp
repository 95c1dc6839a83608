// Net practice drawn at 1280 x 720, as the live match's over is: six balls batted, then six bowled.

#include <benchmark/benchmark.h>

#include "drawn_figures.h"
#include "drive/driver/nets.h"
#include "engine/render/quality.h"
#include "sign_in.h"

namespace drive {
namespace {

using engine::QualityLevel;

void NetPracticeOver(benchmark::State& state, QualityLevel level) {
    std::ostringstream answers;
    Driver game({.game = {.newcomerMatches = 2}, .framesPerSecond = 20}, answers);
    SignIn(game);
    // Set before the scene opens, so the nets load at the level under test.
    engine::Quality::level = level;
    std::istringstream into(R"(
        scene NetPracticeScene
        wait control "I BAT"
        tap "PLAY")");
    game.RunLines(into, "nets");

    // Leaves the menus and the loading out of the figures.
    game.ResetStats();
    engine::RandomGenerator chance(1);
    for (auto _ : state) {
        Nets nets(game, chance);
        nets.Bat(6);
        // The change of sides goes through the pause menu inside the loop, so its frames count in
        // the time and in the reported figures.
        std::istringstream toBowling(R"(
            tap Pause
            tap "CHANGE PLAYERS"
            tap "I BOWL"
            tap "DONE"
            tap "RESUME")");
        game.RunLines(toBowling, "nets");
        nets.Bowl(6);
    }

    ReportDrawnFigures(state, game);
}

// The loop relies on the single iteration that `Once` sets: it starts with batting and ends on the
// bowling side.
BENCHMARK_CAPTURE(NetPracticeOver, Fastest, QualityLevel::Fastest)->Apply(Once);
BENCHMARK_CAPTURE(NetPracticeOver, Simple, QualityLevel::Simple)->Apply(Once);

}  // namespace
}  // namespace drive

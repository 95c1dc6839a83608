// The match drawn at 1280 x 720. Peak memory is the whole process's: run one benchmark at a time.

#include <benchmark/benchmark.h>

#include "drawn_figures.h"
#include "drive/driver/batter.h"
#include "drive/driver/bot_match.h"
#include "engine/render/quality.h"
#include "engine/scene/objects.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "sign_in.h"

namespace drive {
namespace {

using engine::QualityLevel;

/// From the bowler's introduction to the end of the sixth ball.
void DrawnOver(benchmark::State& state, QualityLevel level, const char* pot) {
    std::ostringstream answers;
    Driver game({.game = {.newcomerMatches = 2, .newcomerLevel = 30}, .framesPerSecond = 20},
                answers);
    SignIn(game);
    // Enough for the dearest ground's entry.
    std::istringstream wealth("account coins 100000");
    game.RunLines(wealth, "over");
    // Set after sign-in, so it replaces any level chosen up to then, and before the match is
    // entered, so the ground loads and plays at the level under test.
    engine::Quality::level = level;
    EnterBotMatch(game, pot);
    // Sign-in and loading stay outside the timed loop. If no `BowlerCard` node turns up within the
    // limit of 60, the run is reported as an error, not as figures for an over that never began.
    if (!game.RunUntil([] { return engine::FindNode("BowlerCard") != nullptr; }, 60)) {
        return state.SkipWithError("the over never began");
    }

    // Drops what was gathered since the start, because the maxima would otherwise take in the
    // menus and the loading.
    game.ResetStats();
    // A fixed seed gives the batter the same draws in every run, so the levels can be compared.
    engine::RandomGenerator chance(1);
    for (auto _ : state) Batter(game, chance).Bat(6, false);

    ReportDrawnFigures(state, game);
}

/// Until its first frame has been drawn.
void GroundLoad(benchmark::State& state, const char* scene) {
    std::ostringstream answers;
    Driver game({.game = {.newcomerMatches = 2}, .drawing = SteppedGame::Drawing::ShotsOnly},
                answers);
    SignIn(game);
    std::istringstream clearTheMenus("scene Kit/Widgets");
    game.RunLines(clearTheMenus, "ground");
    // With the canvases off, interface triangles can't pass for the ground in the check at the
    // end.
    for (const auto& canvas : engine::FindAllByType<engine::ui::Canvas>()) canvas->SetActive(false);
    engine::World::Current().AddScene(
        R"(<Scene><Node position="0 26 153" rotation="8 180 0"><Camera/></Node></Scene>)");
    // A shot before the loop keeps the cost of the very first drawing out of the ground's time.
    game.TakeShot();

    for (auto _ : state) {
        std::istringstream load(fmt::format("scene add {}", scene));
        game.RunLines(load, "ground");
        // The shot is inside the timed loop, so work put off until the ground is first drawn
        // counts towards its load.
        game.TakeShot();
    }
    const double triangles = game.Stats()["triangles"].AsDouble();
    // Guards against timing a picture without the ground: 2999 triangles fail the run, 3000 pass.
    if (triangles < 3000) return state.SkipWithError("the ground was not in the picture");
    state.counters["triangles"] = triangles;
}

BENCHMARK_CAPTURE(DrawnOver, Fastest, QualityLevel::Fastest, "Marina Maidan")->Apply(Once);
BENCHMARK_CAPTURE(DrawnOver, Simple, QualityLevel::Simple, "Marina Maidan")->Apply(Once);
BENCHMARK_CAPTURE(DrawnOver, FastestByNight, QualityLevel::Fastest, "Seaface Oval")->Apply(Once);
BENCHMARK_CAPTURE(DrawnOver, SimpleByNight, QualityLevel::Simple, "Seaface Oval")->Apply(Once);
BENCHMARK_CAPTURE(DrawnOver, FastestInSydney, QualityLevel::Fastest, "Harbour Green")->Apply(Once);
BENCHMARK_CAPTURE(DrawnOver, SimpleInSydney, QualityLevel::Simple, "Harbour Green")->Apply(Once);
BENCHMARK_CAPTURE(DrawnOver, FastestInSydneyByNight, QualityLevel::Fastest, "Southern Lights")
    ->Apply(Once);
BENCHMARK_CAPTURE(DrawnOver, SimpleInSydneyByNight, QualityLevel::Simple, "Southern Lights")
    ->Apply(Once);
BENCHMARK_CAPTURE(GroundLoad, Chennai, "Stadium/Chennai")->Apply(Once);
BENCHMARK_CAPTURE(GroundLoad, Mumbai, "Stadium/Mumbai")->Apply(Once);
BENCHMARK_CAPTURE(GroundLoad, Sydney, "Stadium/Sydney")->Apply(Once);

}  // namespace
}  // namespace drive

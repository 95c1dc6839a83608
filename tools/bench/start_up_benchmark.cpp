/*
 * Launches the game as a child process on a new temporary folder in each run, and times it by hand
 * until the first line of its output arrives.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/paths.h"
#include "engine/core/temporary_folder.h"

namespace {

/// From starting the game's process on a fresh data folder to its first frame. The budget is 0.4 s.
void FirstFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    for ([[maybe_unused]] auto run : state) {
        const engine::TemporaryFolder data;
        // With exec the game takes the shell's place, so pclose reports the game's own exit
        // status.
        const std::string command =
            fmt::format("exec '{}' --first-frame --data-dir '{}'",
                        (engine::paths::Programs() / "orvanta").string(), data.path.string());

        const auto start = std::chrono::steady_clock::now();
        FILE* game = popen(command.c_str(), "r");
        char line[64];
        const bool shown = game && std::fgets(line, sizeof line, game);
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;

        // pclose waits for the game to exit, which the time taken above leaves out. The null check
        // comes first because pclose needs a stream.
        if (!game || pclose(game) != 0 || !shown)
            return state.SkipWithError("the game showed no frame");
        state.SetIterationTime(spent.count());
    }
}
BENCHMARK(FirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

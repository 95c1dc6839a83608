// A two-over match against a bot, without drawing: the time of all of it, and of its frames.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "drive/driver/batter.h"
#include "drive/driver/bot_match.h"
#include "drive/driver/driver.h"
#include "engine/scene/world.h"
#include "sign_in.h"

namespace drive {
namespace {

/// Notes the wall time from each frame to the next, so the driver's own work counts too.
class FrameTimer : public engine::System {
public:
    void Run(engine::Phase phase) override {
        if (phase != engine::Phase::Input) return;
        const auto now = std::chrono::steady_clock::now();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(now - std::exchange(last, now)).count());
    }

    double Percentile(double percent) {
        std::ranges::sort(milliseconds);
        return milliseconds[static_cast<size_t>(percent / 100 *
                                                static_cast<double>(milliseconds.size() - 1))];
    }

private:
    std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
    std::vector<double> milliseconds;
};

double ResidentMiB() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void TwoOverMatch(benchmark::State& state) {
    std::ostringstream answers;
    Driver game({.game = {.newcomerMatches = 2}, .drawing = SteppedGame::Drawing::Never}, answers);
    SignIn(game);
    EnterBotMatch(game);

    engine::RandomGenerator chance(1);
    FrameTimer& frames = engine::World::Current().Install<FrameTimer>();
    for (auto _ : state) state.counters["balls"] = Batter(game, chance).Bat(12, false);
    state.counters["frame_median_ms"] = frames.Percentile(50);
    state.counters["frame_p99_ms"] = frames.Percentile(99);
}

BENCHMARK(TwoOverMatch)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// The memory of game and server together, back at home after some of fifty matches in a row.
void FiftyMatches(benchmark::State& state) {
    std::ostringstream answers;
    Driver game({.game = {.newcomerMatches = 2}, .drawing = SteppedGame::Drawing::Never}, answers);
    SignIn(game);
    int played = 0;
    for (auto _ : state) {
        std::istringstream lines(
            "account coins 1000\nmatch \"Marina Maidan\"\nbat all\nwait control \"Home\" 120\nwait "
            "3\ntap \"Home\"\nwait scene MainScene_NFTMode\nwait 3");
        game.RunLines(lines, "match");
        if (++played % 10 == 0) state.counters[fmt::format("MiB_after_{}", played)] = ResidentMiB();
    }
}

BENCHMARK(FiftyMatches)->Iterations(50)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace drive

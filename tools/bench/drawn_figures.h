#pragma once

#include <benchmark/benchmark.h>

#include "drive/driver/stepped_game.h"

namespace drive {

/// What a drawn benchmark reports since the game's last `ResetStats`: frames a second, and the most
/// calls, triangles and memory of any frame.
inline void ReportDrawnFigures(benchmark::State& state, const SteppedGame& game) {
    const engine::json::Value stats = game.Stats();
    state.counters["fps"] = 1000 / (stats["logicMs"].AsDouble() + stats["drawMs"].AsDouble());
    for (const char* name : {"maxDrawCalls", "maxTriangles", "peakMemoryMiB"}) {
        state.counters[name] = stats[name].AsDouble();
    }
}

/// One run, timed by the wall clock, in seconds: a drawn benchmark is too long to repeat.
inline void Once(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
}

}  // namespace drive

#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/random.h"

/// How many kills each test makes: ORVANTA_KILLS, for a longer run by hand, or the test's own
/// number.
inline int Kills(int fallback) {
    const char* wanted = std::getenv("ORVANTA_KILLS");
    return wanted ? std::stoi(wanted) : fallback;
}

/// Shares of a span from 0 to 1, one at random in each of `kills` equal stretches.
inline std::vector<float> Moments(int kills) {
    engine::RandomGenerator chance(kills);
    std::vector<float> moments;
    for (int kill = 0; kill < kills; ++kill)
        moments.push_back((kill + chance.Range(0.0f, 1.0f)) / kills);
    return moments;
}

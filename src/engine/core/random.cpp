/*
 * Every draw comes from `Next`, which advances the one state, so the number and order of draws
 * decide all later ones.
 */
#include "engine/core/random.h"

namespace engine {

// SplitMix64.
uint64_t RandomGenerator::Next() {
    uint64_t mixed = state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return mixed ^ mixed >> 31;
}

int RandomGenerator::Range(int low, int high) {
    if (high <= low) return low;
    // Widened first, because `high - low` can overflow an int.
    const auto span = static_cast<uint64_t>(int64_t{high} - low);
    return static_cast<int>(low + static_cast<int64_t>(Next() % span));
}

float RandomGenerator::Range(float low, float high) {
    return std::lerp(low, high, Value());
}

float RandomGenerator::Value() {
    // A float holds 24 bits exactly; dividing by the largest such number makes 1 reachable.
    constexpr float kLargest = (1 << 24) - 1;
    return static_cast<float>(Next() >> 40) / kLargest;
}

Vec3 RandomGenerator::InsideUnitSphere() {
    while (true) {
        // Braces fix the order of the three draws, which parentheses would leave to the compiler.
        // Points outside the sphere are drawn again.
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (math::Length(point) <= 1) return point;
    }
}

RandomGenerator& Random() {
    static RandomGenerator generator;
    return generator;
}

}  // namespace engine

#include "game/match/indicators/timing_marker.h"

#include <array>
#include <stdexcept>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "game/prelude.h"

namespace game::timing_marker {
namespace {

/// The bar's stretch of each grade from TooEarly to TooLate, in order along the bar.
struct Stretch {
    float from, to;
};
constexpr std::array<Stretch, 7> kStretches{{
    {-58, -52},     // too early
    {-52, -43},     // early
    {-33, -18},     // good
    {-9.7f, 9.7f},  // perfect
    {18, 33},       // okay
    {45, 50},       // late
    {50, 56},       // too late
}};
constexpr size_t kThresholds = 6;

}  // namespace

float Drawn(ActionTime timing) {
    const auto whole = [](int low, int high) {
        return static_cast<float>(Random().Range(low, high + 1));
    };
    switch (timing) {
        case ActionTime::TooEarly: return whole(-58, -52);
        case ActionTime::Early: return whole(-58, -43);
        case ActionTime::Good: return Random().Range(-33.0f, -18.0f);
        case ActionTime::Perfect: return Random().Range(-9.7f, 9.7f);
        case ActionTime::Okay: return Random().Range(18.0f, 33.0f);
        case ActionTime::Late: return whole(45, 56);
        case ActionTime::Null: return 0;
        default: return whole(50, 56);
    }
}

float AtPress(float ballZ, std::span<const float> thresholds) {
    if (thresholds.size() < kThresholds)
        throw std::invalid_argument("the timing needs six thresholds");
    // The two open ends reach as far again as the grade beside them.
    const float earliest = thresholds[0] - (thresholds[1] - thresholds[0]);
    const float latest = thresholds[5] + (thresholds[5] - thresholds[4]);
    for (size_t grade = 0; grade < kStretches.size(); ++grade) {
        const float from = grade == 0 ? earliest : thresholds[grade - 1];
        const float to = grade == kThresholds ? latest : thresholds[grade];
        if (grade < kThresholds && ballZ >= to) continue;
        const float share = math::InverseLerp(from, to, ballZ);
        return math::Lerp(kStretches[grade].from, kStretches[grade].to, share);
    }
    return kStretches.back().to;
}

}  // namespace game::timing_marker

#include "game/match/indicators/timing_marker.h"

#include <array>
#include <stdexcept>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "game/prelude.h"

namespace game::timing_marker {
namespace {

/// Where the marker stands within each grade's stretch of the bar, from TooEarly to TooLate, in
/// order along it. The bar draws those stretches in a colour each (`Match/TimingBar`): too early
/// -62 to -50, early to -36, good to -13, perfect to 13, okay (good) to 36, late to 50 and too
/// late to 62. The marker is 3.6 wide; kept 3 or more from each end of its stretch, it is seen
/// within it, never on the line to the next.
struct Stretch {
    float from, to;
};
constexpr std::array<Stretch, 7> kStretches{{
    {-59, -53},  // too early
    {-47, -39},  // early
    {-33, -16},  // good
    {-10, 10},   // perfect
    {16, 33},    // okay
    {39, 47},    // late
    {53, 59},    // too late
}};
constexpr size_t kThresholds = 6;

}  // namespace

float Drawn(ActionTime timing) {
    // One draw for every grade, whole or real as before, so that the match's chance goes on alike.
    const auto whole = [](Stretch stretch) {
        return static_cast<float>(
            Random().Range(static_cast<int>(stretch.from), static_cast<int>(stretch.to) + 1));
    };
    const auto real = [](Stretch stretch) { return Random().Range(stretch.from, stretch.to); };
    switch (timing) {
        case ActionTime::TooEarly: return whole(kStretches[0]);
        case ActionTime::Early: return whole(kStretches[1]);
        case ActionTime::Good: return real(kStretches[2]);
        case ActionTime::Perfect: return real(kStretches[3]);
        case ActionTime::Okay: return real(kStretches[4]);
        case ActionTime::Late: return whole(kStretches[5]);
        case ActionTime::Null: return 0;
        default: return whole(kStretches[6]);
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

#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace engine {
namespace {

constexpr float kOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

float InBounce(float t) {
    // Parabolas that touch 0 ever more closely: where each ends, its middle and its depth.
    struct Hop {
        float end, middle, floor;
    };
    constexpr Hop kHops[] = {
        {1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {3, 2.625f, 0.984375f}};
    const float x = (1 - t) * 2.75f;
    const Hop& hop =
        *std::ranges::find_if(kHops, [&](const Hop& candidate) { return x < candidate.end; });
    return 1 - ((x - hop.middle) * (x - hop.middle) + hop.floor);
}

/// The "in" curve of each family, in the order of the enum. The other two derive from it.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * math::kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) {
        return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * math::kPi / kElasticPeriod);
    },
    [](float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); },
    InBounce,
};

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0 || t >= 1 || ease == Ease::Linear) return math::Clamp01(t);
    if (ease < Ease::InSine || ease > Ease::InOutBounce) ease = Ease::OutQuad;
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = kFamilies[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace engine

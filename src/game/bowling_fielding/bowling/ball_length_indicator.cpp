/*
 * Sorts a pitch point into a length by its squared distance from the crease, and fades the pitch
 * bands in and out with a routine.
 */
#include "game/bowling_fielding/bowling/ball_length_indicator.h"

#include "engine/render/sprite_renderer.h"

namespace game {

namespace {

struct Band {
    float range;
    BallLength pace, spin;
};
using enum BallLength;
// Nearest first, since the first range above the distance wins. A ball 40 from the crease gives
// 1600: past 920, below 2000, so good.
constexpr Band kBands[] = {
    {BallLengthIndicator::YORKER_RANGE, Yorker, Good},
    {BallLengthIndicator::FULL_RANGE, Full, Full},
    {BallLengthIndicator::GOOD_RANGE, Good, Good},
    {BallLengthIndicator::SHORT_RANGE, Short, Short},
    {BallLengthIndicator::VERY_SHORT_RANGE, VeryShort, Good},
};
// Indexed by the enum's value, so the order must follow `BallLength`.
constexpr std::string_view kTexts[] = {"UNKNOWN", "YORKER", "FULL", "GOOD", "SHORT", "VERY_SHORT"};
constexpr float kBandOpacity = 0.35f;

}  // namespace

REGISTER(BallLengthIndicator);

std::string_view BallLengthIndicator::Text(BallLength length) {
    return kTexts[static_cast<int>(length)];
}

BallLength BallLengthIndicator::GetBallLength(Vec3 pitch, bool isSpinBowling) const {
    const Vec3 crease = batsmanCrease->Position();
    // A point level with the crease or behind it has no length, however near it is.
    if (math::Dot(batsmanCrease->Forward(), pitch - crease) <= 0) {
        log::Info("not forward");
        return UnKnown;
    }
    const float distance = math::SquaredLength(GroundLocation(pitch) - crease);
    for (const Band& band : kBands) {
        if (distance < band.range) return isSpinBowling ? band.spin : band.pace;
    }
    log::Info("dist:{} vshort range:{}", distance, VERY_SHORT_RANGE);
    return UnKnown;
}

void BallLengthIndicator::Fade(bool fade) {
    // Otherwise two routines could pull the opacity opposite ways. The new one goes on from the
    // present value.
    fadeCoroutine.Stop();
    fadeCoroutine = StartRoutine(FadeTo(fade ? 0 : 1));
}

Routine BallLengthIndicator::FadeTo(float alpha) {
    while (true) {
        // A full fade takes one second of game time. The step stops exactly at the target, which
        // makes the equality test below reliable.
        markingsAlpha = math::MoveTowards(markingsAlpha, alpha, Time::Delta());
        for (const auto& band : pitchMeasurementRenderers) {
            band->color.a = markingsAlpha * kBandOpacity;
            // Runs before the end test, so that the fade at `Start`, from 0 to 0, still switches
            // the bands off.
            band->SetEnabled(markingsAlpha > 0);
        }
        if (markingsAlpha == alpha) co_return;
        co_await NextFrame();
    }
}

}  // namespace game

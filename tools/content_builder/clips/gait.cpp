/*
 * Lays a computed stride over controls that already hold a keyed pose. FootAt gives one foot's
 * path relative to the hips at a point in the step cycle. ApplyGait calls it for the two sides one
 * step apart, blends feet and arms by weight, then turns the trunk against the legs. That sway
 * comes last because the feet take their place and yaw from the body as it was before.
 */
#include "content_builder/clips/gait.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace builder {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kWalkStride = 7;
constexpr float kSprintStride = 16;
/// How far the body passes over a planted foot before that foot must leave the ground.
constexpr float kLongestContact = 7.6f;
constexpr float kHalfTrack = 0.65f;

struct Footfall {
    float ahead;
    float lift;
    float heel;
};

/// `phase` runs from -1 to 1 steps, with the foot under the hips at 0.
Footfall FootAt(float phase, float stride, float pace) {
    // Above half a step both feet are down at once; below it there is a flight. Stride 7 gives 7.6
    // / 7 / 2 = 0.54, stride 16 gives 0.24.
    const float contact = std::min(1.15f, kLongestContact / stride) / 2;
    const float pushOff = glm::mix(35.0f, 50.0f, pace);
    if (std::abs(phase) <= contact) {
        return {-phase * stride, 0, pushOff * glm::smoothstep(0.1f, 1.0f, phase / contact)};
    }
    // Runs from 0 at lift-off to 1 at landing. Both ends meet the planted branch in place, lift
    // and heel, so the foot doesn't jump.
    const float t = (phase > 0 ? phase - contact : phase + 2 - contact) / (2 - 2 * contact);
    // The foot trails on after leaving the ground, and paws back before it lands.
    const float overshoot = glm::mix(0.6f, 2.6f, pace) * std::sin(2 * kPi * t);
    return {-contact * stride * std::cos(kPi * t) - overshoot,
            glm::mix(0.6f, 4.2f, pace) * std::sin(kPi * std::pow(t, 0.8f)),
            pushOff * (1 - glm::smoothstep(0.4f, 0.95f, t)) +
                55 * pace * std::sin(kPi * std::min(1.0f, t * 1.4f))};
}

void Blend(float& value, float target, float weight) {
    value = glm::mix(value, target, weight);
}

}  // namespace

void ApplyGait(Controls& controls, float steps, glm::vec3 heading) {
    const float weight = controls.gait;
    if (weight <= 0) return;
    const float pace =
        std::clamp((controls.stride - kWalkStride) / (kSprintStride - kWalkStride), 0.0f, 1.0f);
    const float yaw = glm::radians(controls.body.x);
    const glm::vec3 front(std::sin(yaw), 0, std::cos(yaw));
    const glm::vec3 right(front.z, 0, -front.x);
    const float forward = glm::dot(heading, front);

    for (Side side : kSides) {
        const float phase = std::remainder(steps + (side == Side::Left ? 0.0f : 1.0f), 2.0f);
        const Footfall fall = FootAt(phase, controls.stride, pace);
        const glm::vec3 place = controls.hips + heading * fall.ahead +
                                front * (1.0f - pace * 0.7f) + right * (kHalfTrack * SignOf(side));
        Controls::Leg& leg = controls.LegOn(side);
        // At plant 0 the keyed foot counts for nothing, so the gait takes it over whole: weight
        // 0.5 gives 0.5 / 0.5 = 1, but 0.5 / 1 at plant 1. This needs the plant from before its
        // own blend below.
        const float share = weight / glm::mix(leg.plant, 1.0f, weight);
        Blend(leg.foot.x, place.x, share);
        Blend(leg.foot.z, place.z, share);
        Blend(leg.foot.yaw, controls.body.x + 5 * SignOf(side), share);
        Blend(leg.foot.heel, fall.heel * std::max(forward, 0.3f), share);
        Blend(leg.foot.lift, fall.lift, share);
        Blend(leg.plant, 1, weight);

        Controls::Arm& arm = controls.ArmOn(side);
        // Going forward, this is positive while the foot is behind, so an arm swings against the
        // leg of its own side.
        const float wave = std::sin(kPi * phase) * forward;
        const float pump = arm.pump * weight;
        Blend(arm.joints.swing, glm::mix(20.0f, 52.0f, pace) * wave - 8 * pace, pump);
        Blend(arm.joints.out, 11, pump);
        Blend(arm.joints.bend, glm::mix(20.0f, 88.0f, std::sqrt(pace)) + 14 * wave, pump);
        Blend(arm.joints.twist, 15, pump);
        Blend(arm.fist, 0.4f + 0.5f * pace, pump * (1 - arm.fist));
    }

    // A walker is highest over the planted foot, a runner lowest.
    const float sway = std::sin(kPi * steps) * forward * weight;
    controls.hips.y += weight * (glm::mix(0.14f, -0.32f, pace) * std::cos(2 * kPi * steps));
    // Without gaze the three yaws cancel at the head: -5 + 10 - 5 in a walk, -9 + 24 - 15 in a
    // run.
    controls.body.x -= glm::mix(5.0f, 9.0f, pace) * sway;
    controls.chest.x += glm::mix(10.0f, 24.0f, pace) * sway;
    controls.head.x -= glm::mix(5.0f, 15.0f, pace) * sway * (1 - controls.gaze);
}

}  // namespace builder

/*
 * Places a virtual camera on its track or by its followed node, turns it to its target and reports
 * the result as a shot. `Move` must come before `Aim`, which looks from the new position.
 * `settled` is false until the first `Advance` after enabling, so that one jumps straight to its
 * goal.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/camera/camera_system.h"
#include "engine/camera/dolly_track.h"
#include "engine/core/clock.h"

namespace engine {
namespace {

/// How far a lagging aim may trail its target, as a share of the field of view.
constexpr float kLongestLag = 0.3f;

/// The share of a gap to close now, so that 95% of it goes in `damping` seconds.
float Catching(float seconds, float damping) {
    // Exponential, so two short frames close as much as one long one. After `damping` seconds 1 -
    // exp(-3) = 0.95 is closed.
    return damping > 0 ? 1 - std::exp(-3 * seconds / damping) : 1;
}

/// Between -1 and 1, from waves that never fall into step.
float Wobble(double cycles, double seed) {
    const double turn = cycles * 2 * math::kPi;
    return static_cast<float>(0.55 * std::sin(turn + seed) +
                              0.3 * std::sin(turn * 1.73 + seed * 3) +
                              0.15 * std::sin(turn * 3.11 + seed * 7));
}

}  // namespace

REGISTER(VirtualCamera);

void VirtualCamera::OnEnable() {
    settled = false;
    World::Get<CameraSystem>().Enlist(*this);
}

void VirtualCamera::Advance(float seconds) {
    Move(seconds);
    Aim(seconds);
    settled = true;
}

void VirtualCamera::Move(float seconds) {
    if (!track && !follow) return;
    Vec3 goal;
    if (track) {
        goal = track->PointAt(pathPosition);
    } else {
        // Only the heading counts: a target that pitches or rolls does not swing the offset.
        const float heading = followHeading ? follow->EulerAngles().y : 0;
        goal = follow->Position() + math::Euler(0, heading, 0) * followOffset;
    }
    const float share = settled ? Catching(seconds, followDamping) : 1;
    node->SetPosition(math::Lerp(node->Position(), goal, share));
}

void VirtualCamera::Aim(float seconds) {
    if (!lookAt) return;
    const Vec3 sight = lookAt->Position() + lookOffset - node->Position();
    // With the target at the camera there is no direction to turn to, so the old one stays.
    if (sight == Vec3(0)) return;
    Quat aim = math::LookRotation(sight);
    if (settled && lookDamping > 0) {
        const Quat lagging = math::Slerp(node->Rotation(), aim, Catching(seconds, lookDamping));
        // Limits the lag, measured back from the true aim: 12 degrees for a lens of 40, whose edge
        // is 20 from the middle.
        const Quat held = math::RotateTowards(aim, lagging, LensAngle() * kLongestLag);
        // Rebuilding from the direction alone drops any roll that the turn brought in.
        aim = math::LookRotation(held * kForward);
    }
    node->SetRotation(aim);
}

float VirtualCamera::LensAngle() const {
    if (frameHeight <= 0 || !lookAt) return fieldOfView;
    const float distance = math::Distance(lookAt->Position(), node->Position());
    // A height of 2 at distance 10 needs 2 * atan(0.1), about 11.4 degrees.
    const float framing = 2 * std::atan2(frameHeight / 2, distance) * math::kRadToDeg;
    return math::Clamp(framing, minFieldOfView, fieldOfView);
}

VirtualCamera::Shot VirtualCamera::CurrentShot() const {
    const double cycles = Time::Now() * noiseFrequency;
    const Vec3 shake(Wobble(cycles, 1), Wobble(cycles * 0.87, 2), Wobble(cycles * 0.61, 3) / 2);
    // The shake goes into the shot and not the node, so it never feeds the damping.
    return {node->Position(), node->Rotation() * math::Euler(shake * noiseAmplitude), LensAngle()};
}

}  // namespace engine

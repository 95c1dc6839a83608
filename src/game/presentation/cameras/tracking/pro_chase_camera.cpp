/*
 * Moves a camera node along a path picked by CameraFollowType while it watches a tracked ball.
 * TrackBall stores the ball and, for some paths, first puts the node at the pitch's focus point;
 * after that each fixed step moves the node and then turns it to the ball. StartTracking gates
 * this stepping. The code here only clears it, on a stump hit or on disabling, so it has to be set
 * from outside.
 */
#include "game/presentation/cameras/tracking/pro_chase_camera.h"

#include "engine/core/log.h"
#include "game/match/indicators/six_distance_meter.h"
#include "game/presentation/cameras/camera_pose.h"

namespace game {
namespace {

constexpr float kCloseFOV = 20, kBehindBallFOV = 28, kLegUmpireFOV = 30;
/// Shares of the way, each second.
constexpr float kMoveSpeed = 3, kZoomSpeed = 5;

}  // namespace

REGISTER(ProChaseCamera);

// The test below leans on the order of the Follow enumerators: MiddlePitch, Side and BehindBall
// jump to the focus point, while LegUmpire, Preset and PitchFocus leave the node where it stands.
void ProChaseCamera::TrackBall(Ref<Ball> tracked) {
    ball = tracked;
    // Only the ways that start from the pitch are placed there.
    if (CameraFollowType <= Follow::BehindBall && CameraFollowType != Follow::LegUmpire) {
        CheckPosition();
    }
}

void ProChaseCamera::LookAt(Vec3 position, Vec3 target, float fov) {
    PointCamera(*camera, position, target, fov);
}

void ProChaseCamera::BallHitStump(Vec3) {
    StartTracking = false;
    CheckPosition();
}

void ProChaseCamera::OnDisable() {
    if (sixDistanceMeter) {
        log::Info(" sixDistanceMeter Disabled From here!!! ");
        sixDistanceMeter->HideSixDistance();
    }
    StartTracking = false;
}

void ProChaseCamera::FixedUpdate() {
    if (!StartTracking || !ball || ball->holded) return;
    Move(Time::Delta());
    // Turning comes after moving, so that the aim is taken from the new position.
    node->LookAt(ball->Position());
}

void ProChaseCamera::Move(float step) {
    float& fov = camera->fieldOfView;
    switch (CameraFollowType) {
        case Follow::MiddlePitch:
            fov = kCloseFOV;
            return Approach(*node, MiddlePitch->Position(), kMoveSpeed * step);
        case Follow::Side:
            fov = kCloseFOV;
            return ApproachSide(*LegsideFocPos, *OffsideFocPos, kMoveSpeed * step);
        case Follow::LegUmpire:
            fov = kLegUmpireFOV;
            // The bare step makes this a third of Side's pace: a share of 0.02 against 0.06 for a
            // step of 0.02 s.
            return ApproachSide(*LegUmpire_LegsidePos, *LegUmpire_OffsidePos, step);
        case Follow::BehindBall: fov = kBehindBallFOV; return SwingBehindBall(step);
        case Follow::Preset:
            fov = math::SmoothStep(fov, kCloseFOV, kZoomSpeed * step);
            return Approach(*node, preSetPos, math::SmoothStep(0, 1, step));
        case Follow::PitchFocus: return CheckPosition();
    }
}

void ProChaseCamera::ApproachSide(const Node& legSide, const Node& offSide, float share) {
    // With a direction other than 1 or -1 the node stays put, though Move has already set the
    // lens.
    if (std::abs(direction) == 1)
        Approach(*node, (direction == 1 ? legSide : offSide).Position(), share);
}

// Yaw and height close in on the ball's separately. With the default dampings, a step of 0.02 s
// covers 6% of the yaw gap and 4% of the height gap. The offset is level, so its height is
// replaced afterwards.
void ProChaseCamera::SwingBehindBall(float step) {
    const Vec3 from = node->Position(), target = ball->Position();
    const float yaw =
        math::LerpAngle(node->EulerAngles().y, ball->node->EulerAngles().y, rotationDamping * step);
    Vec3 to = target - math::Euler(0, yaw, 0) * kForward * math::Distance(from, target);
    to.y = math::Lerp(from.y, target.y, heightDamping * step);
    node->SetPosition(to);
}

}  // namespace game

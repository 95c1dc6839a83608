/*
 * Holds the camera at PitchFocPos and, while tracking, eases its zoom by the ball's distance. A
 * ball that isn't held is faced and zoomed in on as it gets further away; a held one draws the
 * zoom towards the narrowest view. Enable turns tracking on whichever way it switches the node,
 * and BallHitStump ends it, leaving aim and zoom as they are.
 */
#include "game/presentation/cameras/tracking/cric_broadcast_camera.h"

#include "game/presentation/cameras/camera_pose.h"

namespace game {
namespace {

constexpr float kShortFocus = 8, kLongFocus = 40;
/// At this distance it shows its widest view.
constexpr float kNearDistance = 100;
constexpr float kFlightZoomRate = 0.5f, kHeldZoomRate = 0.25f;
constexpr float kDefaultPitch = 8;

bool IsAtStrikersEnd(Vec3 point) {
    return std::abs(point.x) < 50 && point.z > 50;
}

}  // namespace

REGISTER(CricBroadcastCamera);

void CricBroadcastCamera::Enable(bool enable) {
    StartTracking = true;
    SetActive(enable);
}

void CricBroadcastCamera::TrackBall(Ref<Ball> tracked) {
    ball = tracked;
    CheckPosition();
}

void CricBroadcastCamera::LookAt(Vec3 position, Vec3 target, float fov) {
    PointCamera(*camera, position, target, fov);
}

void CricBroadcastCamera::BallHitStump(Vec3) {
    StartTracking = false;
    CheckPosition();
}

void CricBroadcastCamera::Update() {
    float& fov = camera->fieldOfView;
    if (StartTracking && ball) {
        const float distance = math::Distance(node->Position(), ball->Position()) / kNearDistance;
        CheckPosition();
        if (ball->holded) {
            // Held anywhere else, the ball leaves the aim unchanged.
            if (IsAtStrikersEnd(ball->Position())) node->SetEulerAngles({kDefaultPitch, 0, 0});
            fov = math::Lerp(fov, kShortFocus, distance * Time::Delta() * kHeldZoomRate);
        } else if (distance > 0) {
            node->LookAt(ball->Position());
            // At 200 units, distance is 2 and the goal 20 degrees. Nearer than 100 the goal
            // exceeds 40, and the clamp below cuts the result.
            fov =
                math::Lerp(fov, kLongFocus / distance, distance * Time::Delta() * kFlightZoomRate);
        }
    }
    fov = math::Clamp(fov, kShortFocus, kLongFocus);
}

}  // namespace game

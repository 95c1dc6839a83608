/*
 * Turns touches and the wheel into pans and zooms of an overhead camera. Initialize must run
 * first, as Update does nothing until the camera is set. Zooming recomputes the pan limits from
 * the new field of view and panning clamps to them, so at the widest view the camera is held at
 * its starting point.
 */
#include "game/presentation/cameras/pan_zoom_camera.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace game {
namespace {

/// Units for a drag across the whole screen.
constexpr float kPanSpeed = 500;
/// Degrees for a pixel of a pinch, and for a notch of the wheel.
constexpr float kZoomSpeedTouch = 0.1f, kZoomSpeedMouse = 1;
constexpr float kClosestFOV = 10;
/// Where it may go in the closest view.
const Vec2 kLowestBounds{-578, -645}, kHighestBounds{585, 650};

}  // namespace

REGISTER(PanZoomCamera);

void PanZoomCamera::Initialize() {
    camera = node->Get<Camera>();
    initFOV = camera->fieldOfView;
    lowBounds = highBounds = initPosition = {node->Position().x, node->Position().z};
}

void PanZoomCamera::Update() {
    if (!camera) return;
    HandleTouch();
    ZoomCamera(input::Wheel().y * kZoomSpeedMouse);
}

void PanZoomCamera::HandleTouch() {
    const std::span<const input::Touch> touches = input::Touches();
    if (touches.size() == 2) {
        const float width = math::Distance(touches[0].position, touches[1].position);
        // The first frame of a pinch only records the width, so the view doesn't jump. Spreading
        // the fingers by 50 pixels then narrows it by 5 degrees.
        if (lastPinchWidth) ZoomCamera((width - *lastPinchWidth) * kZoomSpeedTouch);
        lastPinchWidth = width;
        // The finger left down after a pinch doesn't pan until a new touch begins.
        panFingerId.reset();
        return;
    }
    lastPinchWidth.reset();
    if (touches.size() != 1) return;

    const input::Touch& touch = touches[0];
    if (touch.phase == input::TouchPhase::Began) {
        panFingerId = touch.id;
    } else if (touch.id == panFingerId) {
        PanCamera((lastPanPosition - touch.position) / Vec2(Screen::Size()) * kPanSpeed);
    }
    lastPanPosition = touch.position;
}

void PanZoomCamera::PanCamera(Vec2 move) {
    const Vec3 at = node->Position();
    const Vec2 to = glm::clamp(Vec2(at.x, at.z) + move, lowBounds, highBounds);
    node->SetPosition({to.x, at.y, to.y});
}

void PanZoomCamera::ZoomCamera(float degrees) {
    if (degrees == 0) return;
    camera->fieldOfView = math::Clamp(camera->fieldOfView - degrees, kClosestFOV, initFOV);
    // 0 at the starting view and 1 at the closest. Starting from 60 degrees, a view of 35 gives
    // 0.5, which puts the limits halfway out.
    const float closeness = math::InverseLerp(initFOV, kClosestFOV, camera->fieldOfView);
    lowBounds = math::Lerp(initPosition, kLowestBounds, closeness);
    highBounds = math::Lerp(initPosition, kHighestBounds, closeness);
    // A zero move still clamps, which pulls the camera back inside limits that shrank on zooming
    // out.
    PanCamera({});
}

}  // namespace game

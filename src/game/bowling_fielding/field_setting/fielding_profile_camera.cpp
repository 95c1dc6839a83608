/*
 * Moves its camera between its own starting view and that of another camera. TakeCamera and
 * LeaveCamera set up a glide, Update advances it each frame, and arrival sets panning and runs the
 * callback. Initialize must come first, since it records the view that TakeCamera returns to.
 */
#include "game/bowling_fielding/field_setting/fielding_profile_camera.h"

#include "engine/camera/camera.h"
#include "game/presentation/cameras/pan_zoom_camera.h"

namespace game {

namespace {
/// A squared distance.
constexpr float kArrived = 0.1f;
}  // namespace

REGISTER(FieldingProfileCamera);

FieldingProfileCamera::View FieldingProfileCamera::View::Of(const Camera& camera) {
    return {camera.node->Position(), camera.node->Rotation(), camera.orthographicSize,
            camera.fieldOfView, camera.orthographic};
}

void FieldingProfileCamera::Initialize() {
    initView = View::Of(*camera);
    panZoomCamera->Initialize();
}

void FieldingProfileCamera::AllowPanZoom(bool allow) {
    panZoomCamera->SetEnabled(allow);
}

void FieldingProfileCamera::Show(const View& view) {
    camera->node->SetPosition(view.position);
    camera->node->SetRotation(view.rotation);
    camera->orthographicSize = view.orthoSize;
    camera->fieldOfView = view.fov;
    camera->orthographic = view.isOrtho;
}

void FieldingProfileCamera::Glide(const View& to, bool panAfterwards,
                                  CAMERA_ON_POSITION_CALLBACK callback) {
    // A glide begun before the last one arrives replaces its target and callback, and the earlier
    // callback is never called.
    newView = to;
    panOnArrival = panAfterwards;
    cameraOnPosition = std::move(callback);
    showAnimation = true;
}

void FieldingProfileCamera::TakeCamera(const Camera& lastCamera,
                                       CAMERA_ON_POSITION_CALLBACK callback) {
    AllowPanZoom(false);
    Show(View::Of(lastCamera));
    Glide(initView, true, std::move(callback));
}

void FieldingProfileCamera::LeaveCamera(const Camera& newCamera,
                                        CAMERA_ON_POSITION_CALLBACK callback) {
    // The projection is switched at the start because Update does not blend it.
    camera->orthographic = newCamera.orthographic;
    Glide(View::Of(newCamera), false, std::move(callback));
}

void FieldingProfileCamera::Update() {
    if (!showAnimation) return;
    View view = View::Of(*camera);
    // Each step covers a fraction of the remaining distance, so the camera slows as it nears the
    // target.
    view.position = math::Lerp(view.position, newView.position, Time::Delta() * moveSpeed);
    view.rotation = math::Slerp(view.rotation, newView.rotation, Time::Delta() * rotateSpeed);
    view.fov = math::Lerp(view.fov, newView.fov, Time::Delta() * fovSpeed);
    // Position alone decides arrival; the last Show then sets rotation, field of view and
    // orthographic size exactly.
    showAnimation = math::SquaredLength(view.position - newView.position) >= kArrived;
    Show(showAnimation ? view : newView);
    if (showAnimation) return;
    AllowPanZoom(panOnArrival);
    // The callback is taken out before it runs, so it can start another glide without its new
    // callback being cleared.
    if (const auto callback = std::exchange(cameraOnPosition, nullptr)) callback();
}

}  // namespace game

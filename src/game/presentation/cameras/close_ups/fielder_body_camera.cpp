/*
 * Gives one fielder's camera the picture for a short, timed shot. The first SetPosition call
 * claims a flag shared by all fielders, poses the camera and starts the task that ends the shot.
 * Later calls do nothing until the flag is cleared elsewhere, since the task switches the camera
 * off but leaves the flag set.
 */
#include "game/presentation/cameras/close_ups/fielder_body_camera.h"

#include "game/foundation/config/game_data.h"
#include "game/presentation/cameras/camera_pose.h"

namespace game {
namespace {

using CamPosition = FielderBodyCamera::CamPosition;

constexpr float kSlowMotion = 0.3f, kShotSeconds = 1.5f;

struct Preset {
    Vec3 position, degrees;
};
const std::map<CamPosition, Preset> kPresets{
    {CamPosition::front_close, {{9, 15, 27}, {9, 200, 0}}},
    {CamPosition::back_close, {{-2.5f, 10, -30}, {-2, 0, 0}}},
    {CamPosition::back_long, {{-2.5f, 10, -40}, {-2, 0, 0}}},
};

}  // namespace

REGISTER(FielderBodyCamera);

void FielderBodyCamera::SetPosition(CamPosition camPos, float fov, bool slowMotion) {
    if (isCamActive) return;
    isCamActive = true;
    if (slowMotion) Time::SetScale(kSlowMotion);
    Enable(true);
    // Must follow Enable, which resets this to false.
    isSlowMotion = slowMotion;
    camera->fieldOfView = fov;
    // A position with no preset, such as front_long or top, keeps the camera's present pose; the
    // lens and slow motion still apply.
    if (const auto preset = kPresets.find(camPos); preset != kPresets.end()) {
        camera->node->SetLocalPose(preset->second.position, math::Euler(preset->second.degrees));
    }
}

void FielderBodyCamera::Enable(bool enable) {
    camera->SetEnabled(enable);
    isSlowMotion = false;
    // A task, so that slow motion ends even if the fielder leaves the field meanwhile.
    if (enable) StartTask(DiableInADelay(kShotSeconds));
}

Routine FielderBodyCamera::DiableInADelay(float delay) {
    co_await Seconds(delay);
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    // Passing false starts no further task, so the cycle ends here.
    Enable(false);
}

void FielderBodyCamera::LookAt(Vec3 position, Vec3 target, float fov) {
    PointCamera(*camera, position, target, fov);
}

}  // namespace game

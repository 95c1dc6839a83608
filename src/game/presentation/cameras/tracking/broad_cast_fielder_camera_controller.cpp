/*
 * Decides which ground camera is live. A ball entering the trigger brings on camera 0, and a ball
 * leaving it brings on the camera of its sector. SetCamera needs the ball to be set, because the
 * new camera is aimed at its node.
 */
#include "game/presentation/cameras/tracking/broad_cast_fielder_camera_controller.h"

#include "engine/physics/collider.h"
#include "game/presentation/cameras/tracking/broad_cast_fielder_camera.h"

namespace game {
namespace {

/// The last angle of each sector. What lies beyond the last is the first again.
constexpr std::array kSectorEnds{12.5f, 72.5f, 107.5f, 167.5f, 192.5f, 252.5f, 287.5f, 347.5f};

}  // namespace

REGISTER(BroadCastFielderCameraController);

void BroadCastFielderCameraController::Initialize() {
    for (const Ref<BroadCastFielderCamera>& each : cameras) each->Initialize();
}

std::optional<int> BroadCastFielderCameraController::SectorOf(float angle) {
    if (angle == 0) return std::nullopt;
    // Finds the first end not below the angle: 100 gives 2, 12.5 gives 0, and 350 gives 8, which
    // wraps to 0.
    return (std::ranges::lower_bound(kSectorEnds, angle) - kSectorEnds.begin()) %
           std::ssize(kSectorEnds);
}

void BroadCastFielderCameraController::SetCamera(Ref<BroadCastFielderCamera> newCamera) {
    // Off before on, so choosing the camera that is already live leaves it active.
    if (camera) camera->SetActive(false);
    camera = newCamera;
    camera->TakeOver(ball->node);
}

void BroadCastFielderCameraController::OnTriggerEnter(Collider& other) {
    if (ball && other.node == ball->node) SetCamera(cameras.at(0));
}

void BroadCastFielderCameraController::OnTriggerExit(Collider& other) {
    if (!ball || other.node != ball->node) return;
    const Vec3 at = ball->Position();
    // With x passed first, 0 points along +z and 90 along +x; Repeat turns -90 into 270, as the
    // sector table needs.
    const auto sector = SectorOf(math::Repeat(std::atan2(at.x, at.z) * math::kRadToDeg, 360));
    if (sector) SetCamera(cameras.at(*sector));
}

}  // namespace game

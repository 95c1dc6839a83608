#include "game/presentation/cameras/bowler_camera.h"

#include "game/batting/input/swipe_controller.h"
#include "game/bowling_fielding/bowling/bowling_enums.h"
#include "game/foundation/util/find.h"
#include "game/presentation/cameras/camera_manager.h"
#include "game/presentation/cameras/camera_style.h"

namespace game {

REGISTER(BowlerCamera);

void BowlerCamera::Enable(bool enable) {
    SetActive(enable);
    const bool userBowls = camManager->IsAITeamBatting();
    camType = CameraPos::BATSMAN_BROADCAST_CAM;
    if (userBowls && BowlsWithProCamera()) camType = CameraPos::BOWLER_PRO_CAM;
    if (!userBowls && BatsWithProCamera()) camType = CameraPos::BATSMAN_PRO_CAM;

    const bool isBehindBatsman = camType == CameraPos::BATSMAN_PRO_CAM;
    SwipeController::ReverseAngle = isBehindBatsman;
    animator->SetEnabled(camType == CameraPos::BATSMAN_BROADCAST_CAM);
    isBehindBatsman ? SetProCamProperties() : SetBroadCastCamProperties();
}

void BowlerCamera::SetProCamProperties() {
    Pose(node, BatsmanProCamPostion, BatsmanProCamRotation, BatsmanProCamFOV);
}

void BowlerCamera::SetBroadCastCamProperties() {
    Pose(node, BatsmanBroadcastCamPostion, BatsmanBroadcastCamRotation, BroadcastCamFOV);
}

void BowlerCamera::SetBowlerProCamProperties() {
    Pose(bowlerBodyCamHolder, BowlerProCamPostion, BowlerProCamRotation, BowlerProCamFOV);
}

void BowlerCamera::Pose(const Ref<Node>& parent, Vec3 position, Vec3 rotation, float fov) {
    if (camera->node->Parent() != parent) camera->node->SetParent(parent);
    camera->node->SetLocalPose(position, math::Euler(rotation));
    camera->fieldOfView = fov;
}

void BowlerCamera::PlayBowlingAnimation(BowlingType type, int side) {
    if (camType == CameraPos::BOWLER_PRO_CAM) SetBowlerProCamProperties();
    if (const auto move = FindBy(deliveryMoves, &DeliveryMove::type, type)) {
        PlayMove(side == 0 ? move->leftSide : move->rightSide);
    }
}

void BowlerCamera::PlayMove(const std::string& state) {
    if (camType != CameraPos::BATSMAN_PRO_CAM) animator->PlayFrom(state);
}

}  // namespace game

/*
 * Chooses one of three views of a delivery and poses the camera for it. `Enable` derives `camType`
 * from the side that bats and the settings; the moves played later go by that choice, so it has to
 * come first. The camera changes parents between this node and the bowler's holder, and `Pose`
 * handles both.
 */
#include "game/presentation/cameras/bowler_camera.h"

#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"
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
    // The batsman's view looks back down the pitch, yaw 180 against the broadcast's 0. The flag is
    // static, so it is written on every call, lest a former view's value remain.
    SwipeController::ReverseAngle = isBehindBatsman;
    animator->SetEnabled(camType == CameraPos::BATSMAN_BROADCAST_CAM);
    // The bowler's view also begins in the broadcast pose; `PlayBowlingAnimation` moves the camera
    // to his holder later.
    isBehindBatsman ? SetProCamProperties() : SetBroadCastCamProperties();
}

void BowlerCamera::SetProCamProperties() {
    // The pose is a right-hander's, a little to his off side: a left-hander is his mirror image.
    const Ref<BattingController> side = BattingController::instance;
    // With no controller or striker yet, the right-hander's pose serves.
    const bool isLeftHanded = side && side->striker && side->striker->isLeftHand;
    Vec3 position = BatsmanProCamPostion, rotation = BatsmanProCamRotation;
    if (isLeftHanded) {
        // Mirroring across the line of the pitch negates x, yaw and roll but not pitch: a yaw of
        // 170 becomes -170.
        position.x = -position.x;
        rotation.y = -rotation.y;
        rotation.z = -rotation.z;
    }
    Pose(node, position, rotation, BatsmanProCamFOV);
}

void BowlerCamera::SetBroadCastCamProperties() {
    Pose(node, BatsmanBroadcastCamPostion, BatsmanBroadcastCamRotation, BroadcastCamFOV);
}

void BowlerCamera::SetBowlerProCamProperties() {
    Pose(bowlerBodyCamHolder, BowlerProCamPostion, BowlerProCamRotation, BowlerProCamFOV);
}

void BowlerCamera::Pose(const Ref<Node>& parent, Vec3 position, Vec3 rotation, float fov) {
    // The parent is set first because the pose is local to it.
    if (camera->node->Parent() != parent) camera->node->SetParent(parent);
    camera->node->SetLocalPose(position, math::Euler(rotation));
    camera->fieldOfView = fov;
}

void BowlerCamera::PlayBowlingAnimation(BowlingType type, int side) {
    if (camType == CameraPos::BOWLER_PRO_CAM) SetBowlerProCamProperties();
    // A delivery type without an entry plays no move.
    if (const auto move = FindBy(deliveryMoves, &DeliveryMove::type, type)) {
        PlayMove(side == 0 ? move->leftSide : move->rightSide);
    }
}

void BowlerCamera::PlayMove(const std::string& state) {
    if (camType != CameraPos::BATSMAN_PRO_CAM) animator->PlayFrom(state);
}

}  // namespace game

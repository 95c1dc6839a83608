/*
 * Cuts the match between its cameras. `SwitchTo` turns the rigs on and off, while the field, six
 * and dolly cameras are virtual ones that `Watch` aims at the ball. After a stroke `C22CameraView`
 * starts a dolly, `Update` runs it along its track, and `CameraConditions` then picks the camera
 * of the quadrant. Close-ups work apart from this: they switch `CM_Brain` off and a camera of
 * their own on, until `EndCloseUps` undoes it. Delayed cuts are invoked by method name, so a
 * renamed method needs its strings changed too.
 */
#include "game/presentation/cameras/camera_manager.h"

#include "engine/animation/clip_player.h"
#include "game/batting/ball/ball.h"
#include "game/batting/ball/ball_path.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"
#include "game/batting/input/batting_joystick_pad.h"
#include "game/bowling_fielding/bowling/bowler.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/bowling_fielding/field_setting/fielding_profile_camera.h"
#include "game/bowling_fielding/fielding/fielding_manager.h"
#include "game/bowling_fielding/fielding/premium_boundary_catcher_props.h"
#include "game/bowling_fielding/fielding/vek_fielder_controller.h"
#include "game/foundation/config/game_data.h"
#include "game/match/director/match_manager.h"
#include "game/match/review/lbw_camera.h"
#include "game/match/review/stumps_hit_camera.h"
#include "game/presentation/cameras/ball_framing.h"
#include "game/presentation/cameras/bowler_camera.h"
#include "game/presentation/cameras/cut_scene_camera.h"
#include "game/presentation/cameras/tracking/fielder_camera_controller.h"

namespace game {
namespace {

/// Shares of the track, each second.
constexpr float kDollySpeed = 0.7f;
constexpr float kSpecialShotTimeScale = 0.5f, kSpecialShotSeconds = 2.5f;
constexpr float kBoundaryCatchCutDelay = 2.7f, kWicketBoardsDelay = 0.25f;
/// The edge of the picture, as a share of it.
constexpr float kViewMargin = 0.08f;
constexpr float kStumpsFieldOfView = 30;
constexpr float kChestHeight = 15;
constexpr float kCatchDistance = 50, kCatchHeight = 20, kBowledDistance = 100, kBowledHeight = 40;

FieldingManager& Fielding() {
    return *FieldingManager::_instance;
}

// `height` replaces the player's own y instead of adding to it, so a jump or a dive does not shift
// the shot up or down.
Vec3 Above(const Node& player, float height) {
    return {player.Position().x, height, player.Position().z};
}

/// In front of the player; behind him for a distance below 0.
Vec3 Facing(const Node& player, float distance, float height) {
    // For a player at the origin who faces along z, a distance of 50 and a height of 20 give (0,
    // 20, 50).
    return Above(player, height) + player.Forward() * distance;
}

bool IsCatch(BallpathType type) {
    return type == BallpathType::BowlerCatch || type == BallpathType::FielderCatch ||
           type == BallpathType::CatchCelebration;
}

}  // namespace

REGISTER(CameraManager);

void CameraManager::Awake() {
    _instance = this;
    // `LateUpdate` takes an active catch camera for a close-up in progress, so it must start
    // switched off.
    FieldingCamera->SetActive(false);
    bowledCamera->SetActive(false);
}

void CameraManager::Start() {
    fieldingProfileCamera->Initialize();
}

Ref<ClipPlayer> CameraManager::GetFieldingCameraAnimation() const {
    return FieldingCamera->Get<ClipPlayer>();
}

bool CameraManager::IsAITeamBatting() const {
    return matchManager->IsAITeamBatting();
}

// ---- Switching rigs.

void CameraManager::SwitchTo(Rig rig) {
    // A cut to the field still pending would switch the new rig off again when it came due.
    CancelDelayEnableCameras();
    // `Rig::Field` turns nothing on here: its picture comes from the virtual camera that `Watch`
    // has switched on.
    if (rig != Rig::Field) fielderCamera->Enable(false);
    bowlerCamera->Enable(rig == Rig::Bowler);
    stumpsHitCamera->Enable(rig == Rig::StumpsHit);
    fieldingProfileCamera->Enable(rig == Rig::FieldSetting);
    lbwCamera->Enable(rig == Rig::Lbw);
    ballDeliveryViewCamera->SetActive(rig == Rig::BallDelivery);
    cutSceneCamera->Enable(rig == Rig::CutScene);
    // Only these two rigs end a close-up. It outlasts a cut to the others, such as a delayed one
    // to the field.
    if (rig == Rig::Bowler || rig == Rig::CutScene) EndCloseUps();
}

std::vector<Ref<Node>> CameraManager::RigNodes() const {
    return {bowlerCamera->node, stumpsHitCamera->node, fieldingProfileCamera->node,
            lbwCamera->node,    cutSceneCamera->node,  ballDeliveryViewCamera->node,
            fielderCamera->node};
}

void CameraManager::EnableBowlerCamera() {
    // The dollies go back to the start of their tracks, ready for the next stroke.
    PlaceDollies(0);
    DisableAllFieldingCameras();
    SwitchTo(Rig::Bowler);
    // Kept so that `IsBallLeavingDeliveryView` can tell whether the delivery view still has the
    // picture.
    currentActiveCamera = bowlerCamera->GetCamera();
}

void CameraManager::EnableFielderCamera() {
    // The ball's camera comes on before the other rigs go off.
    C22CameraView();
    SwitchTo(Rig::Field);
}

void CameraManager::EnableStumpsHitCamera(Vec3 target) {
    SwitchTo(Rig::StumpsHit);
    stumpsHitCamera->LookAt(stumpsHitCamera->node->Position(), target, kStumpsFieldOfView);
    Fielding().Play_Wicket_ScrollUVAnimation(kWicketBoardsDelay);
}

void CameraManager::DelayEnableFielderCamera(float delay) {
    CancelDelayEnableCameras();
    Invoke("EnableFielderCamera", delay);
}

void CameraManager::DelayEnableC22Camera(float delay) {
    CancelDelayEnableCameras();
    Invoke("C22CameraView", delay);
}

// This wait is a routine, not an `Invoke`, so `CancelDelayEnableCameras` does not call it off.
Routine CameraManager::CamChangeDelay(float delay) {
    co_await Seconds(delay);
    EnableFielderCamera();
}

void CameraManager::PlayCutSceneFYRLive() {
    cutSceneCamera->StrikerRelaxing();
}

void CameraManager::WicketCelebrationCutSceneFYRLive() {
    cutSceneCamera->BowlerWicketCelebration();
}

// ---- After a stroke.

void CameraManager::C22CameraView() {
    battingJoystick->SV_CameraAngleCheck();
    const bool isReturnCatch =
        ball->ballPath && ball->ballPath->ballPathType == BallpathType::BowlerCatch;
    // A return catch or a fielder in a forced wait skips the dolly and cuts straight to the
    // quadrant's camera.
    if (isReturnCatch || Fielding().isAnyFielderInForcedWait()) return CameraConditions();

    // In the order of `SV_FieldCam`.
    const std::array dollies{CM_C22FC_RT, CM_C22FC_RC, CM_C22FC_RL,
                             CM_C22FC_LT, CM_C22FC_LL, CM_C22FC_LC};
    // LL stands before LC in this list, unlike in the members' declaration, so it must not be
    // re-sorted to match. `at` throws on an index beyond the six.
    Watch(*dollies.at(static_cast<size_t>(battingJoystick->svFieldcam)));
    IsCamLerping = true;
}

bool CameraManager::IsBallLeavingDeliveryView() const {
    if (!CM_Brain->IsRunning() || CM_Brain->Live() != currentActiveCamera) return false;
    const Vec3 seen = CM_Brain->node->Get<Camera>()->WorldToViewportPoint(ball->Position());
    // A depth of 0 or less means that the ball is not in front of the camera. Otherwise the clamp
    // alters any point outside 0.08 to 0.92: (0.95, 0.5) becomes (0.92, 0.5), which differs, so
    // the ball counts as leaving.
    return seen.z <= 0 || Vec2(seen) != glm::clamp(Vec2(seen), kViewMargin, 1 - kViewMargin);
}

void CameraManager::Update() {
    // A hard hit would be out of the picture before the delayed cut came.
    if (IsInvoking("EnableFielderCamera") && IsBallLeavingDeliveryView()) EnableFielderCamera();
    if (!IsCamLerping) return;
    // At 0.7 of the track a second, the whole run takes about 1.4 seconds.
    CamLerpValue = math::Clamp01(CamLerpValue + Time::Delta() * kDollySpeed);
    PlaceDollies(CamLerpValue);
    if (CamLerpValue < 1) return;
    // Clearing the flag makes the final cut happen once for each run. The value returns to 0 for
    // the next stroke, but the dollies stay at the end of their tracks until `EnableBowlerCamera`.
    IsCamLerping = false;
    CamLerpValue = 0;
    CameraConditions();
}

void CameraManager::PlaceDollies(float position) {
    // RL and LL are given no track position, though the same timer decides when their shot ends.
    for (const auto& dolly : {CM_C22FC_LC, CM_C22FC_RC, CM_C22FC_LT, CM_C22FC_RT}) {
        dolly->pathPosition = position;
    }
}

void CameraManager::CameraConditions() {
    // A special shot's slow motion ends here, before the cut to the camera that follows the ball.
    if (Striker().isSpecialShot) {
        HideSpecialShotCameras();
        Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    }

    FieldingManager& fielding = Fielding();
    const bool isRelayCatch = fielding.isFusorBoundaryCatch && fielding.fusorDoublePlayerCatch;
    const bool isSix =
        !fielding.isFusorBoundaryCatch && fielding._currBallPathType == BallpathType::Sixer;
    // A boundary catch by one fielder gets a field camera even when the path is a six; one relayed
    // between two gets a six camera, whatever the path.
    const Quadrants cameras = isSix || isRelayCatch ? SixCameras() : FieldCameras();
    Watch(*cameras.at(static_cast<size_t>(battingJoystick->fieldCam)));
    if (isRelayCatch) fielding.SetToFusorBoundaryCatch(kBoundaryCatchCutDelay);
}

void CameraManager::Watch(VirtualCamera& camera) const {
    // A `BallFraming` beside the camera works only while it looks at the ball's node, so this aim
    // starts that too. Cameras that are already on stay on until `DisableAllFieldingCameras`.
    camera.lookAt = ball->node;
    camera.SetActive(true);
}

Batsman& CameraManager::Striker() const {
    return *battingJoystick->battingController->batsman1;
}

void CameraManager::EnableSpecialShotCamera() {
    SpecialShotCamera =
        Random().Pick(Striker().isLeftHand ? LeftHandSpecialCams : RigthHandSpecialCams);
    // It follows the ball from the bat, and keeps the batsman as long as both fit.
    SpecialShotCamera->lookAt = ball->node;
    // With a subject set, the framing keeps the striker in view in place of the ground and the
    // chasing fielder.
    if (const Ref<BallFraming> framing = SpecialShotCamera->node->Get<BallFraming>())
        framing->subject = Striker().node;
    SpecialShotCamera->SetActive(true);
    Time::SetScale(kSpecialShotTimeScale);
    // The delayed call is to `CameraConditions`, which restores the time scale if `isSpecialShot`
    // still holds by then.
    EnableFielderCamAfterSpecialShotCam(kSpecialShotSeconds);
}

// Both lists are cleared, so it does not matter which camera was picked or whether the striker has
// changed since.
void CameraManager::HideSpecialShotCameras() {
    for (const Ref<VirtualCamera>& camera : LeftHandSpecialCams) camera->SetActive(false);
    for (const Ref<VirtualCamera>& camera : RigthHandSpecialCams) camera->SetActive(false);
}

void CameraManager::DisableAllFieldingCameras() {
    for (const Ref<VirtualCamera>& camera : FieldCameras()) camera->SetActive(false);
    for (const Ref<VirtualCamera>& camera : SixCameras()) camera->SetActive(false);
    for (const auto& camera : {CM_C22FC_RT, CM_C22FC_RC, CM_C22FC_RL, CM_C22FC_LT, CM_C22FC_LC,
                               CM_C22FC_LL, SpecialShotCamera}) {
        camera->SetActive(false);
    }
    HideSpecialShotCameras();
}

void CameraManager::BallReachedBoundary() {
    fielderCamera->BallReachedBoundary();
}

void CameraManager::CurrentCameraCheck() {
    // Only the LL view has this follow-up: LC is switched on 0.2 seconds later, and LL is left on.
    if (CM_Brain->Live() == CM_C22FC_LL) Invoke("DelayOnCamera", 0.2f);
}

// ---- Close-ups.

void CameraManager::CutToCloseUp(const Ref<Node>& camera) {
    camera->SetActive(true);
    CM_Brain->SetActive(false);
}

void CameraManager::EndCloseUps() {
    FieldingCamera->SetActive(false);
    bowledCamera->SetActive(false);
    CM_Brain->SetActive(true);
}

void CameraManager::AimCatchCamera(const Node& player) {
    const Vec3 chest = Above(player, kChestHeight);
    // The length is taken from the origin and includes the chest height: a player at x 30, z 40
    // gives about 52.2, not 50. `LateUpdate` must measure in the same way for its comparison to
    // hold.
    prevMagnitude = math::Length(chest);
    FieldingCamera->LookAt(chest);
}

void CameraManager::EnableCatchCamera() {
    FieldingManager& fielding = Fielding();
    // A catcher already chosen is kept; otherwise the fielder nearest to the ball now becomes the
    // catcher for the other methods too.
    if (!fielding.CatchFielder)
        fielding.CatchFielder = fielding.GetNearestFielder(ball->Position());
    // While the camera is already on, a repeated call only aims it again, so the shot does not
    // jump.
    if (!FieldingCamera->ActiveSelf()) PlaceCatchCamera(*fielding.CatchFielder);
    AimCatchCamera(*fielding.CatchFielder->node);
    // For other paths the camera is placed and aimed, but the picture does not cut to it.
    if (IsCatch(fielding._currBallPathType)) CutToCloseUp(FieldingCamera);
}

void CameraManager::EnableBowlerCatchCamera() {
    FieldingManager& fielding = Fielding();
    // `CatchFielder` must be set before this call; there is no search for the nearest one here.
    const Node& catcher = *fielding.CatchFielder->node;
    FieldingCamera->SetPosition(Facing(catcher, -kCatchDistance, kCatchHeight));
    AimCatchCamera(catcher);
    if (IsCatch(fielding._currBallPathType)) CutToCloseUp(FieldingCamera);
    fielding.Play_Wicket_ScrollUVAnimation(kWicketBoardsDelay);
}

void CameraManager::EnableBowlerBowledCamera() {
    // Only the position is set, in front of the bowler; nothing here turns the camera.
    bowledCamera->SetPosition(
        Facing(*bowlingcontroller->bowler->node, kBowledDistance, kBowledHeight));
    CutToCloseUp(bowledCamera);
    Fielding().Play_Wicket_ScrollUVAnimation(kWicketBoardsDelay);
}

void CameraManager::PlaceCatchCamera(const VEK_FielderController& catcher) {
    // The bowler is filmed from behind, any other catcher from the front.
    const float distance = catcher.isBowler ? -kCatchDistance : kCatchDistance;
    FieldingCamera->SetPosition(Facing(*catcher.node, distance, kCatchHeight));
}

void CameraManager::LateUpdate() {
    if (!FieldingCamera->ActiveInHierarchy()) return;
    const Ref<VEK_FielderController> catcher = Fielding().CatchFielder;
    if (!catcher) return;
    // Once the catcher's position is no longer to be followed, the camera stands still and only
    // turns.
    if (catcher->canUpdateCatchPosition) {
        PlaceCatchCamera(*catcher);
        // A fielder further out than at the last aim, say 60 against 52, is moved with but not
        // aimed at again. As only an aim updates `prevMagnitude`, this lasts until he is back
        // within that distance. The bowler is aimed at regardless.
        const bool isRunningOut = math::Length(Above(*catcher->node, kChestHeight)) > prevMagnitude;
        if (isRunningOut && !catcher->isBowler) return;
    }
    AimCatchCamera(*catcher->node);
}

void CameraManager::FielderCatchCamera() {
    const Ref<VirtualCamera> live = CM_Brain->Live();
    // With its aim off the ball, a `BallFraming` on this camera drops its offset and leaves the
    // shot alone.
    live->lookAt = Fielding().CatchFielder->node;
    // The 10 units run along the world's z axis, whichever way the catcher faces.
    live->node->SetPosition(live->lookAt->Position() + Vec3(0, 0, 10));
}

}  // namespace game

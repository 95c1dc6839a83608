#pragma once

#include "engine/camera/camera_brain.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
class ClipPlayer;
}

namespace game {

class Ball;
class Batsman;
class BattingJoystickPad;
class BowlerCamera;
class BowlingController;
class CutSceneCamera;
class FielderCameraController;
class FieldingProfileCamera;
class LBWCamera;
class MatchManager;
class StumpsHitCamera;
class VEK_FielderController;

/// The director of the broadcast: it holds every camera of the match and cuts between them. A ball
/// begins on the bowler camera; a stroke cuts to a dolly, and that to a field or six camera.
class CameraManager : public Behaviour {
public:
    static inline Ref<CameraManager> _instance;

    Ref<BowlerCamera> bowlerCamera;
    /// Switched on and off by the match.
    Ref<Node> bowlerIntroCam;
    Ref<StumpsHitCamera> stumpsHitCamera;
    Ref<FielderCameraController> fielderCamera;
    Ref<LBWCamera> lbwCamera;
    Ref<CutSceneCamera> cutSceneCamera;
    Ref<FieldingProfileCamera> fieldingProfileCamera;
    /// Off while the catch camera or the bowled camera has the picture.
    Ref<CameraBrain> CM_Brain;
    /// The catch camera: a plain camera with a clip player.
    Ref<Node> FieldingCamera;

    Ref<Node> GetSpecialShotCamera() const { return SpecialShotCamera->node; }
    Ref<ClipPlayer> GetFieldingCameraAnimation() const;
    Ref<VirtualCamera> CurrentActiveCamera() const { return currentActiveCamera; }
    bool IsAITeamBatting() const;

    // Each of these switches the other rigs off, and calls off a delayed cut to the field.
    void EnableBowlerCamera();
    void EnableFielderCamera();
    void EnableLBWCamera() { SwitchTo(Rig::Lbw); }
    void EnableFieldingProfileCamera() { SwitchTo(Rig::FieldSetting); }
    void EnableCutSceneCamera() { SwitchTo(Rig::CutScene); }
    /// The nodes of the rigs that `SwitchTo` turns on and off, for a staged scene to put back.
    std::vector<Ref<Node>> RigNodes() const;
    void EnableStumpsHitCamera(Vec3 target);
    void EnableBallDeliveryCamera() { SwitchTo(Rig::BallDelivery); }

    void DelayEnableFielderCamera(float delay);
    void DelayEnableC22Camera(float delay);
    void CancelDelayEnableCameras() { CancelInvoke("EnableFielderCamera"); }
    Routine CamChangeDelay(float delay);
    void EnableFielderCamAfterSpecialShotCam(float delay) { Invoke("CameraConditions", delay); }

    // After a stroke.
    /// Starts the dolly of the stroke's sector.
    void C22CameraView();
    /// Cuts to the field camera, or the six camera, of the stroke's quadrant.
    void CameraConditions();
    /// A close-up of the striker, in slow motion.
    void EnableSpecialShotCamera();
    void DisableAllFieldingCameras();
    void BallReachedBoundary();
    void CurrentCameraCheck();

    // Close-ups.
    void EnableCatchCamera();
    void EnableBowlerCatchCamera();
    void EnableBowlerBowledCamera();
    void FielderCatchCamera();

    // Shots of the cut-scene camera, which the caller has switched to.
    void PlayCutSceneFYRLive();
    void WicketCelebrationCutSceneFYRLive();

private:
    enum class Rig { Field, Bowler, StumpsHit, FieldSetting, Lbw, BallDelivery, CutScene };
    /// In the order of `FieldCam`.
    using Quadrants = std::array<Ref<VirtualCamera>, 4>;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void SwitchTo(Rig rig);
    void DelayOnCamera() { CM_C22FC_LC->SetActive(true); }
    bool IsBallLeavingDeliveryView() const;
    void PlaceDollies(float position);
    Quadrants FieldCameras() const {
        return {CM_FieldCamTR, CM_FieldCamTL, CM_FieldCamBR, CM_FieldCamBL};
    }
    Quadrants SixCameras() const { return {CM_SixCamTR, CM_SixCamTL, CM_SixCamBR, CM_SixCamBL}; }
    /// Cuts to that camera, on the ball.
    void Watch(VirtualCamera& camera) const;
    Batsman& Striker() const;
    void HideSpecialShotCameras();
    void EndCloseUps();
    void PlaceCatchCamera(const VEK_FielderController& catcher);
    void CutToCloseUp(const Ref<Node>& camera);
    /// Aims the catch camera at a player, and notes how far out he stands.
    void AimCatchCamera(const Node& player);

    Ref<MatchManager> matchManager;
    Ref<BowlingController> bowlingcontroller;
    Ref<BattingJoystickPad> battingJoystick;
    Ref<Ball> ball;
    Ref<Node> bowledCamera;
    Ref<VirtualCamera> ballDeliveryViewCamera, SpecialShotCamera, currentActiveCamera;
    Ref<VirtualCamera> CM_FieldCamTR, CM_FieldCamTL, CM_FieldCamBR, CM_FieldCamBL;
    Ref<VirtualCamera> CM_SixCamTR, CM_SixCamTL, CM_SixCamBR, CM_SixCamBL;
    Ref<VirtualCamera> CM_C22FC_RT, CM_C22FC_RC, CM_C22FC_RL, CM_C22FC_LT, CM_C22FC_LC, CM_C22FC_LL;
    std::vector<Ref<VirtualCamera>> RigthHandSpecialCams, LeftHandSpecialCams;

    bool IsCamLerping = false;
    /// How far the dollies have come, 0 to 1.
    float CamLerpValue = 0;
    /// From the middle of the pitch to what the catch camera last aimed at.
    float prevMagnitude = 0;

    REFLECT(CameraManager, bowlerCamera, bowlerIntroCam, stumpsHitCamera, fielderCamera, lbwCamera,
            cutSceneCamera, fieldingProfileCamera, CM_Brain, FieldingCamera, matchManager,
            bowlingcontroller, battingJoystick, ball, bowledCamera, ballDeliveryViewCamera,
            SpecialShotCamera, CM_FieldCamTR, CM_FieldCamTL, CM_FieldCamBR, CM_FieldCamBL,
            CM_SixCamTR, CM_SixCamTL, CM_SixCamBR, CM_SixCamBL, CM_C22FC_RT, CM_C22FC_RC,
            CM_C22FC_RL, CM_C22FC_LT, CM_C22FC_LC, CM_C22FC_LL, RigthHandSpecialCams,
            LeftHandSpecialCams, EnableBowlerCamera, EnableFielderCamera, C22CameraView,
            CameraConditions, CurrentCameraCheck, DelayOnCamera, FielderCatchCamera);
};

}  // namespace game

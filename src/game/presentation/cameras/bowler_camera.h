#pragma once

#include "engine/animation/animator.h"
#include "engine/camera/virtual_camera.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

class CameraManager;
enum class BowlingType;

/// The view of a delivery: from behind the batsman, down the long lens from the bowler's end, or
/// from the bowler's own shoulder. Its node stays at the origin, with the camera below it.
class BowlerCamera : public Behaviour {
public:
    enum class CameraPos { BATSMAN_PRO_CAM, BOWLER_PRO_CAM, BATSMAN_BROADCAST_CAM };

    CameraPos camType = CameraPos::BATSMAN_PRO_CAM;

    /// Either way, it takes the pose that the settings choose for the side that the player is on.
    void Enable(bool enable);
    Ref<VirtualCamera> GetCamera() const { return camera; }
    void SetProCamProperties();
    void SetBroadCastCamProperties();
    void SetBowlerProCamProperties();

    // These three leave the batsman's own view alone.
    /// `side` is 0 for the left of the stumps.
    void PlayBowlingAnimation(BowlingType type, int side);
    void FocusPitchTargetSelection() { PlayMove(pitchTargetAnimationStr); }
    void Shake() { PlayMove(shakeAnimStr); }

private:
    struct DeliveryMove {
        BowlingType type{};
        std::string leftSide, rightSide;
        REFLECT(DeliveryMove, type, leftSide, rightSide);
    };

    void Pose(const Ref<Node>& parent, Vec3 position, Vec3 rotation, float fov);
    void PlayMove(const std::string& state);

    Ref<CameraManager> camManager;
    Ref<Node> bowlerBodyCamHolder;
    Ref<Animator> animator;
    Ref<VirtualCamera> camera;
    std::vector<DeliveryMove> deliveryMoves;
    std::string shakeAnimStr, pitchTargetAnimationStr;
    Vec3 BatsmanProCamPostion{0, 26, 153}, BatsmanProCamRotation{8, 180, 0};
    /// Local to the holder.
    Vec3 BowlerProCamPostion{-2, 10, 126}, BowlerProCamRotation{-5, 178, -0.5f};
    Vec3 BatsmanBroadcastCamPostion{0, 106, -667}, BatsmanBroadcastCamRotation{9, 0, 0};
    float BatsmanProCamFOV = 40, BowlerProCamFOV = 55, BroadcastCamFOV = 6;

    REFLECT(BowlerCamera, camManager, bowlerBodyCamHolder, animator, camera, deliveryMoves,
            shakeAnimStr, pitchTargetAnimationStr, BatsmanProCamPostion, BatsmanProCamRotation,
            BatsmanProCamFOV, BowlerProCamPostion, BowlerProCamRotation, BowlerProCamFOV,
            BatsmanBroadcastCamPostion, BatsmanBroadcastCamRotation, BroadcastCamFOV, Shake);
};

}  // namespace game

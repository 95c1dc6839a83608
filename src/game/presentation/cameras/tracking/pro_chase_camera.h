#pragma once

#include "engine/camera/camera.h"
#include "game/presentation/cameras/tracking/tracking_camera.h"

namespace game {

class SixDistanceMeter;

/// Chases a stroke from the middle. The selector neither shows nor starts it: the scene does.
class ProChaseCamera : public TrackingCamera {
public:
    /// `PitchFocus` keeps to the pitch's focus point all the way, and is not put there when a ball
    /// is handed over.
    enum class Follow { MiddlePitch, Side, LegUmpire, BehindBall, Preset, PitchFocus };

    bool StartTracking = false;
    Follow CameraFollowType = Follow::MiddlePitch;
    /// 1 is the leg side, -1 the off side.
    int direction = 1;
    Vec3 preSetPos;

    void Enable(bool /*enable*/) override {}
    void TrackBall(Ref<Ball> tracked) override;
    void LookAt(Vec3 position, Vec3 target, float fov) override;
    void BallHitStump(Vec3 hitPosition) override;

private:
    void OnDisable() override;
    void FixedUpdate() override;
    void CheckPosition() { node->SetPosition(PitchFocPos->Position()); }
    void Move(float step);
    void ApproachSide(const Node& legSide, const Node& offSide, float share);
    void SwingBehindBall(float step);

    /// On this node.
    Ref<Camera> camera;
    OptionalRef<SixDistanceMeter> sixDistanceMeter;
    Ref<Node> PitchFocPos, OffsideFocPos, LegsideFocPos, MiddlePitch, LegUmpire_OffsidePos,
        LegUmpire_LegsidePos;
    float heightDamping = 2, rotationDamping = 3;

    REFLECT_DERIVED(ProChaseCamera, TrackingCamera, StartTracking, CameraFollowType, direction,
                    preSetPos, camera, sixDistanceMeter, PitchFocPos, OffsideFocPos, LegsideFocPos,
                    MiddlePitch, LegUmpire_OffsidePos, LegUmpire_LegsidePos, heightDamping,
                    rotationDamping);
};

}  // namespace game

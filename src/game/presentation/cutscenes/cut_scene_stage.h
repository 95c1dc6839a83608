#pragma once

#include <utility>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"
#include "game/prelude.h"
#include "game/presentation/cameras/cut_scene_camera.h"

namespace game {

class CameraManager;

/// What a staged scene borrows of the match and gives back at its end: its own node, woken for the
/// scene, the camera rigs that were live, the match's screens, and the angle of the ground's sun.
class CutSceneStage {
public:
    /// Wakes the scene's node and any sleeping node above it, and notes the live rigs and the shot
    /// of the cut-scene rig.
    void Begin(Behaviour& scene, CameraManager& cameras);
    /// Turns the sun (the node set, else the ground's "Sun"), noting its angle the first time.
    void TurnSun(const OptionalRef<Node>& sun, Vec3 degrees);
    /// Back to the angle noted; nothing when the sun was not turned.
    void RestoreSun();
    /// Puts the rigs back as they were, and the sun. A cut-scene rig that was live before (between
    /// two overs it shows the pitch) shows its shot again, not the scene's last.
    void End();
    bool HasBegun() const { return cameras != nullptr; }

    /// Activates the node and any sleeping node above it.
    static void Wake(Node& node);
    /// Game seconds, or until the primary pointer is pressed when a tap may end it.
    static Wait Showing(float seconds, bool tapEnds = true);
    /// The same point below the ground, where the ball is out of sight.
    static Vec3 GroundLocation(Vec3 point) { return {point.x, -1, point.z}; }

private:
    Ref<CameraManager> cameras;
    std::vector<std::pair<Ref<Node>, bool>> rigs;
    bool fielderCameraOn = false;
    std::optional<CutSceneCamera::Shot> cutSceneShot;
    /// The match's own screens, hidden for the scene: a broadcast shows its cards alone.
    std::vector<Ref<Node>> hiddenScreens;
    Ref<Node> sun;
    std::optional<Quat> sunRotation;
};

}  // namespace game

#pragma once

#include <functional>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"
#include "game/presentation/cutscenes/cut_scene_stage.h"

namespace game {

class Ball;
class BattingController;
class CameraManager;
class FielderController;
class MatchManager;

/// After a wicket: the striker takes it in while his partner looks on, on whatever camera is live.
class BowlerShowOffCutScene : public Behaviour {
public:
    using BOWLER_SHOW_OFF_FINISH_CALLBACK = std::function<void()>;

    static constexpr float SHOW_TIME = 2.5f;

    void StartBowlerShowOffScene(BOWLER_SHOW_OFF_FINISH_CALLBACK callback);
    /// Where the bowler may show off, for a scene that shows him: none where the scene is not
    /// given one.
    OptionalRef<Node> BowlerPlace() const { return bowler; }
    static Vec3 GroundLocation(Vec3 point) { return CutSceneStage::GroundLocation(point); }

private:
    Routine BowlerShowOffSceneCoroutine(BOWLER_SHOW_OFF_FINISH_CALLBACK callback);

    OptionalRef<Node> bowler;
    Ref<Ball> ball;
    Ref<MatchManager> matchManager;
    Ref<FielderController> fielderController;
    Ref<BattingController> battingController;
    Ref<CameraManager> cameraManager;
    RoutineHandle bowlerShowOffSceneCoroutine;
    CutSceneStage stage;

    REFLECT(BowlerShowOffCutScene, bowler, ball, matchManager, fielderController, battingController,
            cameraManager);
};

}  // namespace game

#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"
#include "game/presentation/replays/stage_snapshot.h"

namespace engine {
class LineRenderer;
class VirtualCamera;
namespace ui {
class Label;
}
}  // namespace engine

namespace game {

class Ball;
class BallPath;
class BattingController;
class BowlingController;
class CameraManager;
class CatchPoint;
class Curtain;
class FielderController;
class MatchManager;
class StumpController;

/// The hawk-eye of an over: its six deliveries bowled again at once, as ghost balls that draw
/// their flights in colour up to the stumps, in slow motion and through cameras of its own. A tap
/// skips it.
class HawkEyeView : public Behaviour {
public:
    using FINNISH_CALLBACK = std::function<void()>;

    static constexpr float SLOW_DOWN_TIME_SCALE = 0.25f;
    static constexpr int kBalls = 6;

    bool enable = false;
    bool showHawkEye = false;
    /// Called when the view ends, if set.
    FINNISH_CALLBACK finishCallback;

    /// Shows nothing: clears the ball routines and answers at once.
    void ShowVirtualReplay(FINNISH_CALLBACK callback);
    void StartVirtualReplay();
    void EndVirtualReplay();
    void ShowInfoText(bool show);

    void BallReachedStump();
    void SecondCamera();
    void FinishReplay();

    /// The ghost of that delivery; unset before the view first woke.
    Ref<Ball> Ghost(int index) const { return balls.contains(index) ? balls.at(index) : nullptr; }

private:
    void Start() override;
    void Update() override;
    void MakeGhosts();
    Routine BowlCoroutine(int index, Vec3 pitch, Ref<CatchPoint> target, Vec3 release, float delay);

    Ref<MatchManager> matchManager;
    Ref<BowlingController> bowlingController;
    Ref<BattingController> battingController;
    Ref<FielderController> fielderController;
    Ref<StumpController> stumpController;
    Ref<CameraManager> cameraManager;
    Ref<Curtain> curtain;
    Ref<Ball> ball;
    /// The view's own camera, which shows its two virtual cameras.
    Ref<Node> brain;
    Ref<VirtualCamera> virtualCamera1, virtualCamera2;
    /// The match's own panels, which would stand over the view.
    std::vector<Ref<Node>> interfaceToHide;
    Ref<Node> PanelInfo;
    Ref<ui::Label> txtInfo;
    /// The plane, facing the bowler, on which the traces end.
    Ref<Node> stumpPosition;
    Ref<Node> TraceRenderesGroup;
    std::vector<Ref<LineRenderer>> ballTraceRenderers;

    std::map<int, Ref<Ball>> balls;
    /// One flight for each ghost, so that six can fly at once.
    std::map<int, Ref<BallPath>> paths;
    std::vector<RoutineHandle> coroutines;
    StageSnapshot stage;
    float liveSpeed = 1;

    REFLECT(HawkEyeView, interfaceToHide, matchManager, bowlingController, battingController,
            fielderController, stumpController, cameraManager, curtain, ball, brain, virtualCamera1,
            virtualCamera2, PanelInfo, txtInfo, stumpPosition, TraceRenderesGroup,
            ballTraceRenderers, StartVirtualReplay, EndVirtualReplay, BallReachedStump,
            SecondCamera, FinishReplay);
};

}  // namespace game

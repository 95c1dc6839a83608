#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/batting/strike/strike_controller.h"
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
class BattingController;
class BowlingController;
class CameraManager;
class Curtain;
class FielderController;
class MatchManager;
class StumpController;

/// The over's fours and sixes thrown again from the striker, each along its own coloured trace
/// to where it went, fast and from above, through cameras of its own. A tap skips it.
class WagonWheelView : public Behaviour {
public:
    using FINNISH_CALLBACK = std::function<void()>;

    static constexpr float SLOW_DOWN_TIME_SCALE = 2.5f;
    /// Stored integer, read and not used.
    static constexpr std::string_view PREFS_WAGON_WHEEL = "PREFS_WAGON_WHEEL";

    bool enable = false;
    bool showWagonWheel = false;
    int ballsCount = 0;
    /// Called when the view ends, if set.
    FINNISH_CALLBACK finishCallback;

    void StartVirtualReplay();
    /// Shows nothing, and answers at once.
    void ShowVirtualReplay(FINNISH_CALLBACK callback);
    void EndVirtualReplay();
    void FinishReplay();
    void SecondCamera();
    void BallReachedStump();

    int GetLastOverRuns() const;
    static bool IsWagonWheelRunsAvailable(const std::vector<StrikeController::StrikeInfo>& strikes);

    /// The copies and traces of the shots being shown, by the shot's place in the over.
    const std::map<int, Ref<Ball>>& Balls() const { return balls; }
    const std::map<int, Ref<LineRenderer>>& Traces() const { return ballTraceRenderers; }

private:
    void Start() override;
    void Update() override;
    Routine ThrowCoroutine(Ref<Ball> copy, Vec3 strikePosition, Ball::Destination destination,
                           Ref<Node> endPoint, Ref<LineRenderer> line, float delay);

    Ref<Node> brain;
    Ref<VirtualCamera> virtualCamera1, virtualCamera2;
    Ref<Node> focusPoint, ui;
    Ref<MatchManager> matchManager;
    Ref<Ball> ball;
    Ref<Node> boundaryCollider;
    Ref<BowlingController> bowlingController;
    Ref<BattingController> battingController;
    Ref<StrikeController> strikeController;
    Ref<FielderController> fielderController;
    Ref<StumpController> stumpController;
    Ref<CameraManager> cameraManager;
    Ref<Curtain> curtain;
    /// The match's own panels, which would stand over the view.
    std::vector<Ref<Node>> interfaceToHide;
    Ref<Node> PanelInfo;
    Ref<ui::Label> txtInfo;
    Ref<Node> TraceRendererGroup, ballTraceRendererHolder;
    Ref<LineRenderer> whiteBall, redBall, greenBall, blueBall, yellowBall, orangeBall;
    Ref<Node> ballTraceRoutEndPoint, ballTraceRoutEndPointHolder;

    std::map<int, Ref<Ball>> balls;
    std::map<int, Ref<LineRenderer>> ballTraceRenderers;
    std::vector<Ref<Node>> ballTraceRouteEndPoints;
    std::vector<RoutineHandle> coroutines;
    StageSnapshot stage;

    REFLECT(WagonWheelView, interfaceToHide, brain, virtualCamera1, virtualCamera2, focusPoint, ui,
            matchManager, ball, boundaryCollider, bowlingController, battingController,
            strikeController, fielderController, stumpController, cameraManager, curtain, PanelInfo,
            txtInfo, TraceRendererGroup, ballTraceRendererHolder, whiteBall, redBall, greenBall,
            blueBall, yellowBall, orangeBall, ballTraceRoutEndPoint, ballTraceRoutEndPointHolder,
            StartVirtualReplay, EndVirtualReplay, FinishReplay, SecondCamera, BallReachedStump);
};

}  // namespace game

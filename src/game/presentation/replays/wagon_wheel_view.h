#pragma once

#include <map>
#include <vector>

#include "game/batting/ball/ball.h"
#include "game/batting/strike/strike_controller.h"
#include "game/prelude.h"
#include "game/presentation/replays/over_replay_view.h"

namespace engine {
class LineRenderer;
}

namespace game {

/// The over's fours and sixes thrown again from the striker, each along its own coloured trace
/// to where it went, fast and from above, through cameras of its own. A tap skips it.
class WagonWheelView : public OverReplayView {
public:
    static constexpr float SLOW_DOWN_TIME_SCALE = 2.5f;
    /// Stored integer, read and not used.
    static constexpr std::string_view PREFS_WAGON_WHEEL = "PREFS_WAGON_WHEEL";

    bool showWagonWheel = false;
    int ballsCount = 0;

    void StartVirtualReplay();
    /// Shows nothing, and answers at once.
    void ShowVirtualReplay(FINNISH_CALLBACK callback);
    void BallReachedStump();

    int GetLastOverRuns() const;
    static bool IsWagonWheelRunsAvailable(const std::vector<StrikeController::StrikeInfo>& strikes);

    /// The copies and traces of the shots being shown, by the shot's place in the over.
    const std::map<int, Ref<Ball>>& Balls() const { return balls; }
    const std::map<int, Ref<LineRenderer>>& Traces() const { return ballTraceRenderers; }

private:
    void Start() override;
    bool& Showing() override { return showWagonWheel; }
    Ref<Node> TraceGroup() const override { return TraceRendererGroup; }
    void PutAway() override;
    Routine ThrowCoroutine(Ref<Ball> copy, Vec3 strikePosition, Ball::Destination destination,
                           Ref<Node> endPoint, Ref<LineRenderer> line, float delay);

    Ref<Node> focusPoint, ui;
    Ref<Node> boundaryCollider;
    Ref<StrikeController> strikeController;
    Ref<Node> TraceRendererGroup, ballTraceRendererHolder;
    Ref<LineRenderer> whiteBall, redBall, greenBall, blueBall, yellowBall, orangeBall;
    Ref<Node> ballTraceRoutEndPoint, ballTraceRoutEndPointHolder;

    std::map<int, Ref<Ball>> balls;
    std::map<int, Ref<LineRenderer>> ballTraceRenderers;
    std::vector<Ref<Node>> ballTraceRouteEndPoints;

    REFLECT_DERIVED(WagonWheelView, OverReplayView, focusPoint, ui, boundaryCollider,
                    strikeController, TraceRendererGroup, ballTraceRendererHolder, whiteBall,
                    redBall, greenBall, blueBall, yellowBall, orangeBall, ballTraceRoutEndPoint,
                    ballTraceRoutEndPointHolder, StartVirtualReplay, BallReachedStump);
};

}  // namespace game

/*
 * Shows the fours and sixes of an over together, each as a copy of the ball thrown again along its
 * own trace line. StartVirtualReplay makes the copies, takes the stage and starts one
 * ThrowCoroutine for each; BallReachedStump counts the arrivals and, after the last, calls for the
 * second camera, from where the shared steps run to the end. PutAway then destroys what was made.
 * The containers of copies, lines and end points must be empty before the next start.
 */
#include "game/presentation/replays/wagon_wheel_view.h"

#include "engine/camera/virtual_camera.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/label.h"
#include "game/batting/ball/ball.h"
#include "game/batting/controller/batting_controller.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/foundation/config/game_data.h"
#include "game/match/director/match_manager.h"
#include "game/match/stumps/stump_controller.h"
#include "game/presentation/cameras/camera_manager.h"
#include "game/presentation/stadium/curtain.h"
#include "platform/storage/prefs.h"

namespace game {

REGISTER(WagonWheelView);

namespace {
constexpr float kFirstThrow = 0.1f, kThrowStagger = 0.01f;
constexpr float kSecondCameraAfter = 1;
constexpr float kCopyScale = 10;
}  // namespace

void WagonWheelView::Start() {
    platform::Prefs::GetInt(PREFS_WAGON_WHEEL, 1);
    enable = false;
    balls.clear();
    ballTraceRenderers.clear();
    ballTraceRouteEndPoints.clear();
}

// Adds up the strikes listed at the moment: 1, 0, 4 and 6 give 11, and an empty list gives 0.
int WagonWheelView::GetLastOverRuns() const {
    int runs = 0;
    for (const StrikeController::StrikeInfo& strike : strikeController->strikeInfos)
        runs += strike.runs;
    return runs;
}

// Only fours and sixes are drawn, so an over of 1, 2 and 3 has nothing to show, and neither has an
// empty one.
bool WagonWheelView::IsWagonWheelRunsAvailable(
    const std::vector<StrikeController::StrikeInfo>& strikes) {
    return std::ranges::any_of(
        strikes, [](const auto& strike) { return strike.runs == 4 || strike.runs == 6; });
}

void WagonWheelView::ShowVirtualReplay(FINNISH_CALLBACK callback) {
    log::Error("BATTING TEAM - MATCH MANAGER WAGON WHEEL -- REPLY");
    if (callback) callback();
}

void WagonWheelView::StartVirtualReplay() {
    const std::vector<StrikeController::StrikeInfo>& strikes = strikeController->strikeInfos;
    if (!IsWagonWheelRunsAvailable(strikes)) {
        log::Error("Cant play WagonWheel");
        Time::SetScale(GameData::DEFAULT_TIME_SCALE);
        // Nothing has been staged at this point, so the callback is called directly and not
        // through EndVirtualReplay.
        if (finishCallback) finishCallback();
        return;
    }
    for (int k = 0; k < std::ssize(strikes); ++k) {
        const int runs = strikes[k].runs;
        if (runs != 4 && runs != 6) continue;
        const Ref<LineRenderer> look = runs == 6 ? redBall : blueBall;
        const Ref<LineRenderer> line = Instantiate(look, ballTraceRendererHolder);
        line->node->SetActive(true);
        // Line and copy share the strike's index as their key, which leads the throwing loop back
        // to strikes[k]. Skipped strikes leave gaps: fours at 1 and 4 give just the keys 1 and 4.
        ballTraceRenderers[k] = line;
        const Ref<Ball> copy = Instantiate(ball, node, Keep::World);
        copy->node->name = fmt::format("Shot{}", k);
        // Without the tag and the collider, searches by tag and contacts do not meet the copy in
        // place of the match's ball.
        copy->node->tag.clear();
        copy->node->SetLocalScale(Vec3(kCopyScale));
        copy->EnableMinimap(false);
        copy->EnableCollider(false);
        copy->node->SetActive(false);
        balls[k] = copy;
    }
    ballsCount = 0;

    ui->SetActive(true);
    TakeTheStage({ball->node, boundaryCollider, battingController->node, bowlingController->node,
                  fielderController->node});

    log::Info("WAGON WHEEL::: {}", strikes.size());
    for (const auto& [k, copy] : balls) {
        const StrikeController::StrikeInfo& strike = strikes[k];
        const Ref<Node> endPoint = Instantiate(ballTraceRoutEndPoint, ballTraceRoutEndPointHolder);
        endPoint->SetPosition(strike.ballMaxReachPoint);
        // Turns the end point to face back to where the ball was struck: a shot from (0, 0, 0)
        // that reached (0, 0, 70) gives the direction (0, 0, -70).
        endPoint->SetRotation(math::LookRotation(strike.strikePosition - strike.ballMaxReachPoint));
        endPoint->SetActive(true);
        ballTraceRouteEndPoints.push_back(endPoint);
        // The stagger follows the strike's index, not the number of copies: index 1 is thrown
        // after 0.11 s and index 4 after 0.14 s.
        coroutines.push_back(StartRoutine(
            ThrowCoroutine(copy, strike.strikePosition, strike.destination, endPoint,
                           ballTraceRenderers.at(k), k * kThrowStagger + kFirstThrow)));
    }
    ShowFirstCamera(focusPoint, false);
    Time::SetScale(SLOW_DOWN_TIME_SCALE);
}

// The arguments are taken by value because the routine runs on after the loop that started it has
// ended. The copy is set up before the wait, so it stands at its strike position until its throw.
// EndVirtualReplay stops these routines before PutAway destroys the copies they use.
Routine WagonWheelView::ThrowCoroutine(Ref<Ball> copy, Vec3 strikePosition,
                                       Ball::Destination destination, Ref<Node> endPoint,
                                       Ref<LineRenderer> line, float delay) {
    line->points.clear();
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    copy->node->SetActive(true);
    copy->Stop();
    copy->RemoveAllDestinations();
    copy->SetPosition(strikePosition);
    copy->EnableTrail(false);
    copy->SetTraceRouteRenderer(line);
    copy->EnableTraceRoute(true);
    copy->SetTraceRouteEndPoint(endPoint, [self = Ref<WagonWheelView>(this)] {
        if (self) self->BallReachedStump();
    });

    co_await Seconds(delay);
    copy->SetDestination(destination);
    copy->Reset();
    copy->Throw(PlayerType::Batsman);
}

void WagonWheelView::BallReachedStump() {
    // With three copies, the first two arrivals return here and the third goes on. From there 1 +
    // 5 + 1 = 7 seconds pass until the view ends, unless a tap comes first.
    if (++ballsCount < std::ssize(balls)) return;
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    Invoke("SecondCamera", kSecondCameraAfter);
}

void WagonWheelView::PutAway() {
    for (const auto& [k, copy] : balls) Destroy(copy->node);
    for (const auto& [k, line] : ballTraceRenderers) Destroy(line->node);
    for (const Ref<Node>& endPoint : ballTraceRouteEndPoints) Destroy(endPoint);
    // Clearing matters as much as destroying: a leftover key would be thrown again in the next
    // view and raise the number of arrivals that BallReachedStump waits for.
    balls.clear();
    ballTraceRenderers.clear();
    ballTraceRouteEndPoints.clear();
    ui->SetActive(false);
}

}  // namespace game

/*
 * Replays six recorded deliveries together, each with its own ghost ball, path and trace line.
 * `StartVirtualReplay` checks the records, takes the stage and starts one routine per delivery;
 * each routine resets its ghost, waits its turn and bowls it. A ghost that reaches the stumps
 * restores the time scale and schedules the second camera. `PutAway` then hides the ghosts and
 * gives the live bowling its speed back.
 */
#include "game/presentation/replays/hawk_eye_view.h"

#include "engine/camera/virtual_camera.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/label.h"
#include "game/batting/ball/ball.h"
#include "game/batting/ball/ball_path.h"
#include "game/batting/controller/batting_controller.h"
#include "game/bowling_fielding/bowling/bowler.h"
#include "game/bowling_fielding/bowling/bowling.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/foundation/config/game_data.h"
#include "game/match/director/match_manager.h"
#include "game/match/stumps/stump_controller.h"
#include "game/presentation/cameras/camera_manager.h"
#include "game/presentation/stadium/curtain.h"

namespace game {

REGISTER(HawkEyeView);

namespace {
constexpr float kFirstRelease = 0.1f, kReleaseStagger = 0.01f;
constexpr float kSecondCameraAfter = 1;
}  // namespace

void HawkEyeView::Start() {
    MakeGhosts();
    enable = false;
}

// Runs from `Start` and again before a replay, so that the ghosts exist whichever comes first; the
// second call does nothing.
void HawkEyeView::MakeGhosts() {
    if (!balls.empty()) return;
    for (int index = 0; index < kBalls; ++index) {
        const Ref<Ball> ghost = Instantiate(ball, node, Keep::World);
        ghost->node->name = fmt::format("Ghost{}", index);
        // A copy would carry the live ball's tag, and a search by that tag could then find a
        // ghost.
        ghost->node->tag.clear();
        ghost->EnableMinimap(false);
        ghost->EnableCollider(false);
        ghost->node->SetActive(false);
        balls[index] = ghost;
    }
}

void HawkEyeView::ShowVirtualReplay(FINNISH_CALLBACK callback) {
    coroutines.clear();
    if (callback) callback();
}

void HawkEyeView::StartVirtualReplay() {
    const std::map<int, BowlingController::BowlingRecord>& records =
        bowlingController->bowlingRecords;
    // Only an over of exactly six records is replayed. Fewer are answered through the callback
    // before anything is staged; more go through `FinishReplay`, as the stage has been taken by
    // then.
    if (records.size() < kBalls) {
        if (finishCallback) finishCallback();
        return;
    }
    MakeGhosts();
    // Read before any ghost is bowled, because the ghosts are bowled through this same
    // `lastBowling`.
    liveSpeed = bowlingController->lastBowling->speed;
    TakeTheStage({ball->node, battingController->node, fielderController->node,
                  bowlingController->bowler->node});

    if (records.size() > kBalls) {
        FinishReplay();
        return;
    }
    // Counts in order of the record keys, whatever numbers they hold, to choose the ghost, line
    // and path. The releases are staggered: index 0 waits 0.1 seconds and index 5 waits 0.15.
    int index = 0;
    for (const auto& [number, record] : records) {
        coroutines.push_back(
            StartRoutine(BowlCoroutine(index, record.pitch, record.target, record.ballReleasePoint,
                                       index * kReleaseStagger + kFirstRelease)));
        ++index;
    }
    ShowFirstCamera(balls.at(kBalls - 1)->node, true);
    Time::SetScale(SLOW_DOWN_TIME_SCALE);
}

Routine HawkEyeView::BowlCoroutine(int index, Vec3 pitch, Ref<CatchPoint> target, Vec3 release,
                                   float delay) {
    const Ref<Bowling> bowling = bowlingController->lastBowling;
    const Ref<LineRenderer> line = ballTraceRenderers.at(index);
    const Ref<Ball> ghost = balls.at(index);
    // Made on the first replay and used again in later ones.
    if (!paths.contains(index))
        paths[index] = Instantiate(bowling->GetBallPath(), node, Keep::World);

    // Clears what the previous replay left on the line and the ghost before the ghost is moved to
    // the release point; otherwise the old flight would still show.
    line->points.clear();
    ghost->node->SetActive(true);
    ghost->Stop();
    ghost->RemoveAllDestinations();
    ghost->SetPosition(release);
    ghost->EnableTrail(false);
    ghost->SetTraceRouteRenderer(line);
    ghost->EnableTraceRoute(true);
    // The callback checks `self`, since the view may be gone by the time the ghost arrives.
    ghost->SetTraceRouteEndPoint(stumpPosition, [self = Ref<HawkEyeView>(this)] {
        if (self) self->BallReachedStump();
    });

    co_await Seconds(delay);
    bowling->SetSpeedRatio(1);
    bowling->Bowl(ghost, pitch, target, paths.at(index));
}

// Each ghost calls this on arrival, so the first one ends the slow motion, even if others are
// still in flight.
void HawkEyeView::BallReachedStump() {
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    Invoke("SecondCamera", kSecondCameraAfter);
}

void HawkEyeView::PutAway() {
    for (const auto& [index, ghost] : balls) {
        ghost->Stop();
        ghost->EnableTraceRoute(false);
        ghost->node->SetActive(false);
    }
    for (const Ref<LineRenderer>& line : ballTraceRenderers) line->points.clear();
    // Without a staged replay, `liveSpeed` may still be its initial 1 or the speed of an older
    // delivery, and must not overwrite the current one.
    if (IsStaged()) bowlingController->lastBowling->speed = liveSpeed;
}

}  // namespace game

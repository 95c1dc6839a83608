/*
 * Polls the match once a frame and turns conditions that last for many frames into single calls on
 * the replay controller. Each event has a flag that goes up with its call and comes down only in
 * Record, while the copies of the over's data are refreshed with or without a recording.
 */
#include "game/presentation/staging/replay_feed.h"

#include "engine/scene/objects.h"
#include "game/batting/ball/ball.h"
#include "game/batting/controller/batting_controller.h"
#include "game/match/director/match_manager.h"
#include "game/match/stumps/stump_controller.h"
#include "game/presentation/replays/hawk_eye_view.h"
#include "game/presentation/replays/replay_controller.h"

namespace game {

void ReplayFeed::Record(Ref<ReplayController> director) {
    replays = std::move(director);
    replays->Record();
    recording = true;
    delivered = boundary = caught = stumps = false;
}

void ReplayFeed::Stop() {
    recording = false;
    replays->Stop();
}

void ReplayFeed::Watch(const MatchManager& director) {
    const auto& records = director.bowlingController->bowlingRecords;
    // Copied only at the full count, so a part over, or the cleared map, leaves the last whole one
    // in place.
    if (records.size() == HawkEyeView::kBalls) overRecords = records;
    const auto& strikes = director.battingController->strikeController->strikeInfos;
    if (!strikes.empty()) overStrikes = strikes;
    if (!recording) return;
    const BallState state = director.CurrentState();
    const Ball& ball = *director.ball;
    if (!delivered && state == BallState::BallDelivered) {
        delivered = true;
        replays->BallDelivered();
    }
    if (!boundary && ball.reachedBoundary) {
        boundary = true;
        replays->BallReachedBoundary();
    }
    const Ref<Node> fielders = FindNode("Fielders");
    // Being held is read from the node tree: the ball's parent lies below the fielders' node.
    // Before the release and on the way to the bat that does not count.
    if (!caught && state != BallState::Ready && state != BallState::BallDelivered &&
        ball.node->Parent() && fielders && ball.node->Parent()->IsInside(*fielders)) {
        caught = true;
        replays->BallCaught();
    }
    if (!stumps && StumpController::Instance && StumpController::Instance->stumpHit) {
        stumps = true;
        replays->StumpHit(StumpController::Instance->hittedStump);
    }
}

}  // namespace game

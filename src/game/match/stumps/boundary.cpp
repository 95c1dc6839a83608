/*
 * Tells the director when the ball leaves the field's trigger, and gives a low four a short hop
 * over the rope. The director hears of the ball first; only then is its path replaced.
 */
#include "game/match/stumps/boundary.h"

#include "engine/physics/collider.h"
#include "game/batting/ball/ball.h"
#include "game/batting/ball/ball_path.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"
#include "game/bowling_fielding/fielding/fielding_manager.h"
#include "game/match/director/match_manager.h"

namespace game {

REGISTER(Boundary);

namespace {

/// A ball no higher than this hops over the rope.
constexpr float kRollingHeight = 1;

}  // namespace

void Boundary::OnTriggerExit(Collider& other) {
    // The director's flag lets one crossing count per ball, however often the collider leaves the
    // trigger.
    if (!ballLayer.Has(other.node->layer) || matchManager->HasBallReachedBoundary()) return;
    const Ref<Ball> ball = other.node->GetInParent<Ball>();
    matchManager->BallReachedBoundary(ball);

    const bool isFour = FieldingManager::_instance->_currBallPathType == BallpathType::Four;
    if (isFour && ball->node->Position().y <= kRollingHeight) RollOverRope(*ball);
}

void Boundary::RollOverRope(Ball& ball) const {
    const Vec3 crossing = ball.node->Position();
    const Ref<BallPath> path = ball.boundaryJumpPath;
    // The ball is halted and detached from its parent before it is given the new path.
    ball.Stop();
    ball.node->SetParent(nullptr);
    // The jump path is moved to the crossing and turned to the shot's angle, so the hop carries on
    // from there in the stroke's direction.
    path->node->SetPosition(crossing);
    path->node->SetEulerAngles(
        {0, matchManager->battingController->striker->GetSelectedShot().shotAngle, 0});
    path->SetBallBeginPos(crossing);
    ball.FollowBallPath(path, PlayerType::None, crossing, false);
}

}  // namespace game

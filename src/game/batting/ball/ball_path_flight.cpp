/*
 * Flies the ball along a path's legs, one fixed step at a time. `Initialize` copies the waypoints,
 * so moving one later does not bend a leg, though the closing distance test still reads the live
 * last waypoint. The ball takes no steps until `Throw` sets `doThrow`; after that `UpdateBall`
 * either moves it along the current leg or, once it is within a step of the end, begins the next
 * leg from where it is.
 */
#include "game/batting/ball/ball.h"
#include "game/batting/ball/ball_path.h"
#include "game/bowling_fielding/bowling/bowler.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/bowling_fielding/fielders/fielder_animator.h"
#include "game/bowling_fielding/fielding/fielding_manager.h"
#include "game/bowling_fielding/fielding/vek_fielder_controller.h"
#include "game/bowling_fielding/ground.h"

namespace game {
namespace {

/// Squared distance from the last waypoint at which a flight is over.
constexpr float kSqrEndRange = 1.5f;

}  // namespace

void BallPath::Initialize(Ball& ball) {
    lastPosition = BallOrigin();
    ball.node->SetPosition(lastPosition);
    LoadAllWaypoints();
    Reset();
    // Needs the copied waypoints, the index back at 0 and the ball on the begin point. A path
    // without waypoints throws here.
    SetNextWaypoint(ball);
    CalculateWaypointReachTime();
}

void BallPath::Reset() {
    waypointsPointer = 0;
    time = 0;
}

void BallPath::LoadAllWaypoints() {
    waypointPositions.clear();
    for (const auto& waypoint : waypointTargets)
        waypointPositions.push_back(waypoint->GetWaypointPosition());
}

void BallPath::CalculateWaypointReachTime() {
    waypointsReachTime = 0;
    for (const auto& waypoint : waypointTargets) {
        // `speed` shortens the leg: a `reachTime` of 2 at speed 4 adds half a second. Each
        // waypoint gets the running total, not its own leg's time.
        waypointsReachTime += waypoint->reachTime / waypoint->speed;
        waypoint->SetBallArrivalTime(waypointsReachTime);
    }
}

void BallPath::SetNextWaypoint(const Ball& ball) {
    const BallWaypointPosition& leg = waypointPositions.at(waypointsPointer);
    if (leg.isStraightPath) {
        startingPos = ball.Position();
        time = 0;
    } else {
        flight = Projectile::Towards(ball.Position(), leg.position, leg.reachTime);
        initialProjectileForce = flight.velocity;
    }
    swingTime = 0;
    if (waypointsPointer > 0) swing = false;
}

void BallPath::UpdateBall(Ball& ball) {
    if (doThrow && HasArrived(ball.Position())) {
        Arrive(ball);
    } else if (doThrow) {
        const BallWaypointPosition& leg = waypointPositions[waypointsPointer];
        ball.node->SetPosition(leg.isStraightPath ? StepAlongLine(leg) : StepAlongArc(leg));
    }
    // Measured after the move, because the next step uses it as its arrival radius.
    ballVelocity = math::SquaredLength(ball.Position() - lastPosition);
    lastPosition = ball.Position();
    if (math::SquaredLength(lastPosition - GetLastWaypointPosition()) <= kSqrEndRange)
        EndFlight(ball);
}

bool BallPath::HasArrived(Vec3 position) const {
    const auto isWithinStep = [&](Vec3 point) {
        // Both sides are squared: a last step of 0.5 gives 0.25, so the ball arrives within 0.5 of
        // the point.
        return math::SquaredLength(point - position) <= ballVelocity;
    };
    return isWithinStep(waypointPositions[waypointsPointer].position) ||
           (swing && isWithinStep(actualPos));
}

void BallPath::Arrive(Ball& ball) {
    if (IsOnLastLeg()) {
        // A fast ball would be left up to a step short, and so out of the range that ends it.
        ball.node->SetPosition(GetLastWaypointPosition());
        doThrow = ballPathType == BallpathType::FielderThrow;
        return;
    }
    ++waypointsPointer;
    SetNextWaypoint(ball);
    // The index has already moved on, so this is the end of the leg now beginning. From 0 to 1, it
    // asks for waypoint 2, counted from 1.
    if (!GetNextWayPoint()->isInAir) ++ball.groundPitchCount;
}

Vec3 BallPath::StepAlongLine(const BallWaypointPosition& leg) {
    time += Time::kFixedStep * leg.speed;
    const float left = math::Clamp01(1 - time / leg.reachTime);
    // The last leg eases to rest.
    return math::Lerp(leg.position, startingPos, IsOnLastLeg() ? left * left : left);
}

Vec3 BallPath::StepAlongArc(const BallWaypointPosition& leg) {
    flight.Advance(Time::kFixedStep * leg.speed);
    if (swing) {
        swingTime += Time::kFixedStep;
        // The result is stored in the flight, so each blend starts from the one before and the
        // sideways drift builds up.
        flight.position.x = math::Lerp(flight.position.x, actualPos.x, swingTime / leg.reachTime);
    }
    return flight.position;
}

void BallPath::EndFlight(Ball& ball) {
    using enum BallpathType;
    // A delivery rests where it ends until the keeper takes it.
    if (!ball.isStrikerHitBall && ballPathType != BowlerCatch && ballPathType != FielderThrow &&
        ballPathType != Miss)
        return;
    ball.Hold();
    if (ballPathType == Miss) SendFielderAfterDrop(ball);
    if (ballPathType == FielderThrow)
        BowlingController::_instance->bowler->node->GetInChildren<FielderAnimator>()
            ->OnBowlerReceive();
    if (ballPathType == BowlerCatch)
        ground::PutInHand(*ball.node, BowlingController::_instance->bowlerRightHand);
}

void BallPath::SendFielderAfterDrop(const Ball& ball) const {
    const FieldingManager& fielding = *FieldingManager::_instance;
    const Ref<VEK_FielderController> dropper = fielding.CatchMissFielder;
    // After a missed dive nobody is sent from here, and `isCatchMiss` stays as it was.
    if (dropper->isDiveCatchMiss) return;
    fielding.GetNearestFielder(ball.Position())->TakeOverChase();
    dropper->isCatchMiss = false;
}

}  // namespace game

/*
 * Picks which fielders run for a hit ball and hands the chase on when one of them misses.
 * RetrieveBall predicts where the ball will land, chooses one fielder and starts the chase; Update
 * then drives whoever stands in activeFielders until StopOlderChase empties it. Fielders may
 * change that list while the chase runs, so the loops that give them orders walk a copy. When a
 * close fielder or a successor is sought, distances run to ballLandingPoint until the ball has
 * pitched and to its live position after that.
 */
#include "game/batting/ball/ball.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/foundation/util/find.h"

namespace game {

// Who goes after the ball in the older chase, and what the fielders tell each other.

namespace {

/// The height at which a falling ball counts as caught.
constexpr float kCatchHeight = 15;
/// Squared: a ball slower than this is one that the fielder who missed it may still reach.
constexpr float kSlowBallSqrSpeed = 10000;

}  // namespace

void FielderController::Update() {
    if (!isOlderChaseRunning) return;
    // A step may change who chases.
    for (const Ref<Fielder>& fielder : Fielders(activeFielders)) {
        // The copy keeps the loop valid, and the second look at the live list skips a fielder whom
        // an earlier step of the same pass has dropped.
        if (fielder && Holds(activeFielders, fielder)) fielder->PursueTarget();
    }
}

void FielderController::StopOlderChase() {
    isOlderChaseRunning = false;
    activeFielders.clear();
}

void FielderController::RetrieveBall(Ref<Ball> ball) {
    if (fielders.empty()) return;
    for (const Ref<Fielder>& fielder : fielders) fielder->ball = ball;
    ball->PredictBallLandingPosition(ballLandingPoint, ballCatchingPoint, kCatchHeight);
    if (boundaryCollider && !boundaryCollider->WorldBounds().Contains(ballLandingPoint)) {
        // The message must go out before the list is cleared, since it reaches only those still in
        // activeFielders.
        SendMessageToActiveFielders(FielderMessage::Stop, nullptr);
        return StopOlderChase();
    }
    activeFielders.clear();
    // ActivateFielder only ever lowers this angle, so it goes back to its starting value for each
    // new ball.
    closeFielderAngle = Fielder::FIELDER_ANGLE;
    Ref<Fielder> chosen;
    // There is no break: when several can retrieve the ball, the last in roster order is chosen.
    for (const Ref<Fielder>& fielder : fielders) {
        if (fielder->CanRetrieveBall()) chosen = fielder;
    }
    const auto nearer = [&](const Ref<Fielder>& a, const Ref<Fielder>& b) {
        return a->SqrDistanceTo(ballLandingPoint) < b->SqrDistanceTo(ballLandingPoint);
    };
    // Net practice's side has neither.
    if (chosen) {
        // The keeper must be in range and also nearer than the choice so far, while the bowler
        // need only be nearer.
        if (keeper && keeper->IsWithinFieldRange(ballLandingPoint) && nearer(keeper, chosen)) {
            chosen = keeper;
        } else if (bowler && nearer(bowler, chosen)) {
            chosen = bowler;
        } else if (!chosen->isInField) {
            chosen = GetInfieldCloseFielder(ball);
        }
    } else {
        if (ball->groundPitchCount <= 0) {
            if (keeper && keeper->IsWithinFieldRange(ballLandingPoint)) {
                chosen = keeper;
            } else if (bowler && bowler->IsWithinFieldRange(ballLandingPoint)) {
                chosen = bowler;
            }
        }
        if (!chosen) chosen = GetInfieldCloseFielder(ball);
    }
    if (!Holds(activeFielders, chosen)) activeFielders.push_back(chosen);
    isOlderChaseRunning = true;
    for (const Ref<Fielder>& fielder : Fielders(activeFielders)) {
        if (fielder != chosen) fielder->Activate(false);
    }
    chosen->Activate(true);
}

// Returns true only for an infielder whose angle beats the lowest so far, but the fielder joins
// the chase either way. From 20, an infielder at 12 gives true and lowers the mark to 12; the next
// at 15 gives false and is still added.
bool FielderController::ActivateFielder(Ref<Fielder> fielder, float angle) {
    const bool closest = fielder->isInField && angle < closeFielderAngle;
    if (closest) closeFielderAngle = angle;
    if (!Holds(activeFielders, fielder)) activeFielders.push_back(fielder);
    return closest;
}

Ref<Fielder> FielderController::GetActiveFielderCloseToBallAngle() const {
    if (activeFielders.empty()) return nullptr;
    Ref<Fielder> best = activeFielders.front();
    // Equals go to the later one.
    for (const Ref<Fielder>& fielder : activeFielders) {
        if (fielder->ballFielderAngle <= best->ballFielderAngle) best = fielder;
    }
    return best;
}

Ref<Fielder> FielderController::GetInfieldCloseFielder(Ref<Ball> ball) const {
    const Ref<Fielder> closest = GetActiveFielderCloseToBallAngle();
    if (closest && closest->isInField) return closest;
    return GetCloseFielderExceptKeeperAndBowler(fielders, ball);
}

// The list must not be empty: when it holds only the bowler and the keeper, its first entry is
// returned.
Ref<Fielder> FielderController::GetCloseFielderExceptKeeperAndBowler(const Fielders& list,
                                                                     Ref<Ball> ball) const {
    const Vec3 target = ball->groundPitchCount <= 0 ? ballLandingPoint : ball->Position();
    Ref<Fielder> best;
    float bestSqr = 0;
    for (const Ref<Fielder>& fielder : list) {
        if (fielder->IsBowler() || fielder->IsKeeper()) continue;
        const float sqr = math::SquaredLength(fielder->node->Position() - target);
        if (!best || sqr < bestSqr) {
            best = fielder;
            bestSqr = sqr;
        }
    }
    return best ? best : list.front();
}

void FielderController::SendMessageToActiveFielders(FielderMessage message, Ref<Fielder> sender) {
    for (const Ref<Fielder>& fielder : Fielders(activeFielders)) {
        if (fielder != sender) fielder->Message(message);
    }
}

Ref<Fielder> FielderController::GetActiveFielder() const {
    for (const Ref<Fielder>& fielder : activeFielders) {
        if (fielder->active) return fielder;
    }
    return nullptr;
}

void FielderController::BallMissedByFielder(Ref<Fielder> fielder, Ref<Ball> ball) {
    const Ref<Fielder> chasing = GetActiveFielder();
    // The bowler already has it covered.
    if (chasing && fielder->IsKeeper() && chasing->IsBowler()) return;

    const Vec3 target = ball->groundPitchCount <= 0 ? ballLandingPoint : ball->Position();
    Ref<Fielder> best = fielder;
    float bestSqr = 0;
    bool compared = false;
    const auto consider = [&](const Ref<Fielder>& candidate) {
        const float sqr = candidate->SqrDistanceTo(target);
        if (!compared || sqr < bestSqr) {
            best = candidate;
            bestSqr = sqr;
            compared = true;
        }
    };
    for (const Ref<Fielder>& candidate : activeFielders) {
        // A candidate needs the ball in front of him, but the one who missed it also qualifies if
        // the ball is slow. The limit is squared, so a speed of 90 (8100) passes and 110 (12100)
        // does not.
        if (candidate->IsBallFront() ||
            (candidate == fielder && Ball::VelocitySqrMagnitude() <= kSlowBallSqrSpeed))
            consider(candidate);
    }
    // The bowler or the keeper keeps the job only if the ball is within his reach and someone else
    // is active too. Otherwise the search tries the active list when it holds more than one, and
    // the whole side if the result is still the keeper.
    if ((best->IsBowler() || best->IsKeeper()) &&
        (!best->IsWithinReach(ball->Position()) || activeFielders.size() < 2)) {
        if (activeFielders.size() > 1)
            best = GetCloseFielderExceptKeeperAndBowler(activeFielders, ball);
        if (!best || best->IsKeeper()) best = GetCloseFielderExceptKeeperAndBowler(fielders, ball);
        if (!Holds(activeFielders, best)) activeFielders.push_back(best);
    }
    for (const Ref<Fielder>& other : Fielders(activeFielders)) {
        if (other != best) other->Message(FielderMessage::Leave);
    }
    best->Message(FielderMessage::Chase);
}

}  // namespace game

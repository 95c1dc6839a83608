/*
 * Steers a fielder through a state machine while a ball is live. CanRetrieveBall and
 * CanHandleBowling weigh his angle to the ball's line, Activate sends him after it or to another
 * post, and PursueTarget then advances the current state a frame at a time. Taking the ball goes
 * through HoldTarget or StepCatchOrSaveBall, which report the catch after a delay. The states
 * steer by points that CalculateBallPath stores, so it has to run before them. Messages can send
 * him off, release him or stop him in between.
 */
#include <algorithm>

#include "engine/animation/animator.h"
#include "game/batting/ball/ball.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/bowling_fielding/fielders/fielder.h"
#include "game/bowling_fielding/ground.h"
#include "game/match/stumps/stump_controller.h"

namespace game {

// The older chase: a fielder runs onto the ball's line, waits under a catch, takes a ball in the
// ring with a prepared grab, or picks it up or catches it at one of four heights.

namespace {

using State = Fielder::State;

/// Squared, along the ground.
constexpr float kTurnSqrRange = 5;
/// Degrees within which he faces the stumps that he breaks; the turn's factor a second.
constexpr float kStumpHitFacing = 5, kStumpHitTurnRate = 50;

bool IsOneOf(State state, std::initializer_list<State> states) {
    return std::ranges::find(states, state) != states.end();
}

bool IsRunningAfterIt(State state) {
    return IsOneOf(
        state, {State::MoveTowardsBallPath, State::MoveTowardsBall, State::MoveToBallCatchPoint});
}

float SqrLength(Vec3 offset) {
    return math::SquaredLength(offset);
}

}  // namespace

Vec3 Fielder::Forward() const {
    return node->Forward();
}

// Puts the point at his own height, so that offsets made from it are level and he neither climbs
// nor tilts towards a ball in the air.
Vec3 Fielder::GroundLocation(Vec3 point) const {
    return ground::AtHeight(point, node->Position().y);
}

float Fielder::SqrDistanceTo(Vec3 point) const {
    return SqrLength(GroundLocation(point) - node->Position());
}

// Unlike the overload for a point, this one counts height, so a ball high above him is far away.
float Fielder::SqrDistanceTo(NodeOf other) const {
    return SqrLength(other->Position() - node->Position());
}

// True while the ball is nearer to where it started than he is. With him 40 out, a ball 30 out is
// still in front and one 45 out has passed him. Needs the origin from CalculateBallPath.
bool Fielder::IsBallFront() const {
    const Vec3 fromOrigin = GroundLocation(BallPosition()) - ballOriginPosition;
    return SqrLength(fromOrigin) < SqrLength(node->Position() - ballOriginPosition);
}

bool Fielder::IsBehindStump(const Ball& target) const {
    const Ref<Node> pointer = chase.keeperZonePointer;
    // A positive product puts the ball on the side that the pointer faces. With no pointer the
    // answer is false.
    return pointer && math::Dot(pointer->Forward(), target.Position() - pointer->Position()) > 0;
}

bool Fielder::IsWithinFieldRange(Vec3 point) const {
    const Ref<Collider> range = IsKeeper()   ? chase.keeperFieldRangeCollider.Get()
                                : IsBowler() ? chase.bowlerFieldRangeCollider.Get()
                                             : nullptr;
    if (!range) return IsWithinReach(point);
    // The point is tested at his own height, so the collider must span that height; the ball's
    // height plays no part.
    return range->WorldBounds().Contains(GroundLocation(point));
}

bool Fielder::IsChasingBall() const {
    return IsOneOf(CurrentState(),
                   {State::InFieldTakeDown, State::MoveTowardsBallPath, State::MoveTowardsBall,
                    State::MoveToBallCatchPoint, State::AcquireTarget, State::CatchOrSaveBall});
}

bool Fielder::IsCatchPointInFront() const {
    return math::Dot(Forward(), ballCatchingPoint - node->Position()) > 0;
}

// Returns true only when he is within the stop range, a squared distance, as the call begins. The
// frame that makes the last step still returns false.
bool Fielder::MoveToLocation(Vec3 point, float speed) {
    const Vec3 target = GroundLocation(point);
    if (SqrLength(target - node->Position()) < chase.targetStopRange) return true;
    ground::StepTowards(*node, target, speed * Time::Delta());
    return false;
}

void Fielder::TurnTowardsLocation(Vec3 point, float factor) {
    const Vec3 offset = GroundLocation(point) - node->Position();
    // An offset of nearly no length gives no direction to look in, so he keeps his rotation.
    if (SqrLength(offset) < 1e-6f) return;
    lookTargetRotation = math::LookRotation(offset);
    node->SetRotation(math::Slerp(node->Rotation(), lookTargetRotation, math::Clamp01(factor)));
}

void Fielder::TurnTowardsLocation(Vec3 point) {
    if (SqrDistanceTo(point) < kTurnSqrRange) return;
    TurnTowardsLocation(point, Time::Delta() * turnSpeed);
}

void Fielder::CalculateBallPath() {
    ballOriginPosition = GroundLocation(ball->OriginPosition());
    const Vec3 along = GroundLocation(ball->NextTargetPosition()) - ballOriginPosition;
    // Keeps the last direction if the next target lies on the origin, where normalising would
    // divide by zero.
    if (SqrLength(along) > 1e-6f) ballDirection = math::Normalized(along);
    ballLandingPoint = fielderController->ballLandingPoint;
    ballCatchingPoint = fielderController->ballCatchingPoint;
    // The point on the ball's line as far out as he stands. With the origin at 0, the line along x
    // and him at x 30, z 40, he is 50 out, so he makes for x 50.
    ballPathDestination =
        ballOriginPosition + ballDirection * math::Distance(ballOriginPosition, node->Position());
}

// ---- Who goes.

bool Fielder::CanRetrieveBall() {
    // Set before any refusal below. It lets the keeper take the ball in AcquireTarget even when it
    // is not behind the stumps.
    retrieveBall = true;
    if (fielderWaitingToStumpHit) return false;
    lookTarget = ball->node;
    CalculateBallPath();
    // Zero or less means that the ball is level with him or past him along its line, so he could
    // not cut it off.
    if (math::Dot(ballDirection, node->Position() - GroundLocation(BallPosition())) <= 0)
        return false;
    // Measured at the ball's origin, between its line and the direction to him, so a small angle
    // means that the ball comes almost straight at him.
    ballFielderAngle = math::Angle(ballDirection, node->Position() - ballOriginPosition);
    if (ballFielderAngle <= FIELDER_ANGLE)
        return fielderController->ActivateFielder(this, ballFielderAngle);
    if (IsBowler() || IsKeeper()) {
        MoveToStump();
    } else {
        ChangeState(State::IdleWatchTarget);
    }
    return false;
}

// Judges by the direction from the last CalculateBallPath, as it does not work the line out
// itself. Fielders outside the ring are never chosen here.
bool Fielder::CanHandleBowling() {
    if (!isInField) return false;
    TurnTowardsLocation(ball->OriginPosition(), 1);
    if (math::Dot(ballDirection, node->Position() - GroundLocation(BallPosition())) <= 0)
        return false;
    ballFielderAngle = math::Angle(ballDirection, node->Position() - ballOriginPosition);
    if (ballFielderAngle <= FIELDER_ANGLE)
        return fielderController->ActivateFielder(this, ballFielderAngle);
    active = false;
    ChangeState(State::Fielding);
    return false;
}

// Chosen, he sets off after the ball. Otherwise the bowler and the keeper go to guard their stumps
// and the others just watch.
void Fielder::Activate(bool activate) {
    active = activate;
    if (activate) return PursueAndAcquireTarget();
    if (IsBowler() || IsKeeper()) return MoveToStump();
    ChangeState(State::IdleWatchTarget);
}

void Fielder::PursueAndAcquireTarget() {
    // A grab on the spot is tried only in the ring, when both the meeting point on the line and
    // the ball's origin are close to him.
    if (isInField &&
        SqrDistanceTo(ballPathDestination) < INFIELD_TAKEDOWN_FIELDER_DESTINATION_SQR_RANGE &&
        SqrDistanceTo(ballOriginPosition) < INFIELD_TAKEDOWN_BALL_ORIGIN_SQR_RANGE) {
        TurnTowardsLocation(ball->OriginPosition(), 1);
        float seconds = 0;
        ballPassingPoint =
            ball->GetBallTargetPosition(node, IN_FIELD_BALL_TAKEDOWN_SQR_RANGE, seconds);
        // The choice comes last because it overwrites the selected grab, which should not happen
        // for a ball that passes too far away.
        if (SqrDistanceTo(ballPassingPoint) < INFIELD_TAKEDOWN_BALL_PASSING_POINT_SQR_RANGE &&
            ChooseInFieldAction(ballPassingPoint))
            return ChangeState(State::InFieldTakeDown);
    }
    // A catch outside the keeper's range is not his to run for. BallMissed picks his next state
    // and tells the controller.
    if (IsKeeper() && !IsWithinFieldRange(ballCatchingPoint)) return BallMissed();
    PlayRunForwardAnimation();
    // Makes for the nearer of the catch point and the meeting point on the line.
    ChangeState(SqrDistanceTo(ballCatchingPoint) < SqrDistanceTo(ballPathDestination)
                    ? State::MoveToBallCatchPoint
                    : State::MoveTowardsBallPath);
}

bool Fielder::ChooseInFieldAction(Vec3 passingPoint) {
    inFieldActions = IsKeeper() && fielderController->isSpinBowling ? chase.slowBallActions
                                                                    : chase.fastBallActions;
    const Action* nearest = nullptr;
    float nearestSqr = 0;
    for (const Action& action : inFieldActions) {
        const float sqr = SqrLength(action.grabPoint->Position() - passingPoint);
        // The first of equals wins.
        if (!nearest || sqr < nearestSqr) {
            nearest = &action;
            nearestSqr = sqr;
        }
    }
    // Only the nearest grab is tested. If it lies at a squared 6 but reaches only 4, the answer is
    // false even when a farther one has a longer reach. An empty list also gives false, and the
    // earlier selection then stays as it was.
    if (!nearest || nearestSqr > nearest->grabSqrRange) return false;
    selectedInFieldAnimationStr = nearest->animationStr;
    selectedInFieldAnimationWaitTime = nearest->animationWaitTime;
    selectedInFieldAnimationTriggerSqrRange = nearest->animationTriggerSqrRange;
    // Stored as a fixed position, so it does not follow the node once he moves or his clip plays.
    selectedInFieldGrabPosition = nearest->grabPoint->Position();
    selectedInFieldGrabSqrRange = nearest->grabSqrRange;
    isLeftHandGrab = nearest->isLeftHandGrab;
    return true;
}

// ---- Each frame.

void Fielder::PursueTarget() {
    // The state before the current one, as some cases depend on how he got there. A case that
    // breaks goes on to AcquireCheck and may take the ball in this same frame; one that returns
    // skips it.
    const State past = CurrentState(1);
    switch (CurrentState()) {
        case State::IdleWatchTarget:
            if (lookTarget) TurnTowardsLocation(lookTarget->Position());
            [[fallthrough]];
        case State::Idle:
            // Does nothing unless StartGiveUp has set its flag; then it carries him on a little
            // after a broken-off run.
            if (past == State::MoveTowardsBallPath || past == State::MoveTowardsBall) GiveUp();
            return;
        case State::Bowling: return;

        case State::ActiveWatchTarget:
            TurnTowardsLocation(BallPosition());
            // He was waiting under a catch, but the ball has pitched, so he runs to it instead.
            if (past == State::MoveToBallCatchPoint && ball->groundPitchCount > 0) {
                PlayRunForwardAnimation();
                ChangeState(State::MoveTowardsBall);
            }
            break;

        case State::MoveTowardsBallPath: {
            // He has left the stumps. If this stayed set, BallMissed would put him back to waiting
            // there.
            fielderWaitingToStumpHit = false;
            if (ball->groundPitchCount <= 0 &&
                SqrDistanceTo(ballCatchingPoint) < SqrDistanceTo(ballPathDestination)) {
                ChangeState(State::MoveToBallCatchPoint);
                break;
            }
            // A slow ball close by is fetched directly, as it may never reach the meeting point on
            // its line.
            if (Ball::VelocitySqrMagnitude() < FIELDER_CHASABLE_BALL_VELOCITY &&
                SqrRangeFrom(ball->node) < FIELDER_CLOSE_SQR_RANGE) {
                fielderInBallPath = true;
                ChangeState(State::MoveTowardsBall);
                break;
            }
            TurnTowardsLocation(ballPathDestination);
            bool missed = false;
            if (MoveToLocation(ballPathDestination, chase.forwardMoveSpeed)) {
                fielderInBallPath = true;
                TurnTowardsLocation(BallPosition(), 1);
                // On the line, he runs forward to a catch point ahead, backs up to one a medium
                // distance behind, and lets one farther behind go.
                ballCatchPointForward = IsCatchPointInFront();
                if (ballCatchPointForward) {
                    PlayRunForwardAnimation();
                } else if (SqrDistanceTo(ballCatchingPoint) < FIELDER_MEDIUM_SQR_RANGE) {
                    PlayRunBackwardAnimation();
                } else {
                    BallMissed();
                    missed = true;
                }
                if (!missed) ChangeState(State::MoveToBallCatchPoint);
            }
            // The flag keeps one miss from being reported twice in the same frame.
            if (!missed && !IsBallFront()) BallMissed();
            break;
        }

        case State::MoveTowardsBall:
            fielderWaitingToStumpHit = false;
            if ((IsBowler() || IsKeeper()) && !IsWithinFieldRange(BallPosition())) {
                BallMissed();
                break;
            }
            if (IsBallFront()) {
                // The ball is still coming and far off, so he goes back to cutting off its line.
                // Once he has been on the line this is skipped, or he would switch between the two
                // states.
                if (SqrRangeFrom(ball->node) > FIELDER_CLOSE_SQR_RANGE && !fielderInBallPath) {
                    CalculateBallPath();
                    ChangeState(State::MoveTowardsBallPath);
                }
            } else if (isInField) {
                // Past a ring fielder the ball is reported as missed; one in the deep just keeps
                // chasing.
                BallMissed();
            }
            TurnTowardsLocation(BallPosition());
            MoveToLocation(BallPosition(), chase.forwardMoveSpeed);
            break;

        case State::MoveToBallCatchPoint: {
            fielderWaitingToStumpHit = false;
            // He backs up with his eyes on the ball unless it is above his height and the catch
            // point lies ahead; then he turns and runs there forwards.
            float speed = chase.backwardMoveSpeed;
            if (ball->Height() > FIELDER_HEIGHT && IsCatchPointInFront()) {
                TurnTowardsLocation(ballCatchingPoint);
                speed = chase.forwardMoveSpeed;
            } else {
                TurnTowardsLocation(BallPosition());
            }
            if (MoveToLocation(ballCatchingPoint, speed)) {
                ChangeState(State::ActiveWatchTarget);
                // Once he is under the ball the other active fielders are told to leave it to him.
                fielderController->SendMessageToActiveFielders(FielderMessage::Leave, this);
                PlayReadyToCatchAnimation();
            }
            const float ballOut = SqrLength(GroundLocation(BallPosition()) - ballOriginPosition);
            const float landingOut =
                SqrLength(GroundLocation(ballLandingPoint) - ballOriginPosition);
            // The ball is farther out than its landing point, so it can no longer be caught there:
            // with the landing 60 out, a ball 62 out has gone by. The keeper lets it go, as does a
            // deep fielder whom it has passed; the others run to it.
            if (ballOut > landingOut) {
                if (IsKeeper() || (!isInField && !IsBallFront())) {
                    BallMissed();
                } else {
                    ChangeState(State::MoveTowardsBall);
                }
            } else if (!IsBallFront()) {
                BallMissed();
            }
            break;
        }

        case State::MoveToStump:
            TurnTowardsLocation(stumpHitLocation);
            if (MoveToLocation(stumpHitLocation, chase.forwardMoveSpeed)) {
                PlayStumpWaitAnimation();
                StumpController& stumps = *fielderController->stumpController;
                if (IsKeeper()) stumps.upperStumpGaurd = this;
                if (IsBowler()) stumps.lowerStumpGaurd = this;
                // Readies the grab for a throw to this target before he starts waiting, because
                // WaitToStumpHit reads the selected ranges and clip.
                ChooseInFieldAction(ballThrowTarget->Position());
                ChangeState(State::WaitToStumpHit);
            } else {
                PlayRunForwardAnimation();
            }
            break;

        case State::AcquireInFieldTarget:
            // Until the ball has been played, the keeper leaves it alone while it is still in
            // front of the stumps.
            if (IsKeeper() && !ballPlayed && !IsBehindStump(*ball)) return;
            if (SqrLength(BallPosition() - selectedInFieldGrabPosition) <
                selectedInFieldGrabSqrRange) {
                // Only a ball off the bat that has not pitched needs the controller's leave to be
                // caught; throws, deliveries and pitched balls are taken freely.
                if (ball->thrower != PlayerType::Batsman || ball->groundPitchCount > 0 ||
                    fielderController->CanFielderCatchBall(IsKeeper()))
                    HoldTarget(ball, selectedInFieldAnimationWaitTime);
            } else if (!IsBallFront()) {
                BallMissed();
            } else if (ballPlayed && ball->groundPitchCount > 0) {
                // The ball was played and has pitched outside his grab, so he works out its line
                // afresh and goes after it.
                CalculateBallPath();
                PlayRunForwardAnimation();
                ChangeState(State::MoveTowardsBallPath);
            }
            break;

        case State::WaitToStumpHit:
        case State::InFieldTakeDown: {
            const bool waiting = CurrentState() == State::WaitToStumpHit;
            if (waiting) fielderWaitingToStumpHit = true;
            TurnTowardsLocation(BallPosition());
            const bool front = IsBallFront();
            // This only starts the clip, at the trigger range. The ball is taken in
            // AcquireInFieldTarget once it comes within the grab range.
            if (front && !ball->holded &&
                SqrLength(BallPosition() - selectedInFieldGrabPosition) <
                    selectedInFieldAnimationTriggerSqrRange) {
                Play(selectedInFieldAnimationStr);
                return ChangeState(State::AcquireInFieldTarget);
            }
            // A man waiting at the stumps stays there when the ball goes by; one set for a grab in
            // the ring counts it as missed.
            if (!front && !waiting) BallMissed();
            break;
        }

        case State::DoStumpHit: {
            TurnTowardsLocation(stumpBallHitTarget, Time::Delta() * kStumpHitTurnRate);
            const Vec3 toStumps = GroundLocation(stumpBallHitTarget) - node->Position();
            // He turns over several frames and strikes only when within 5 degrees. Going to Idle
            // at once keeps the clip from starting again on the next frame.
            if (math::Angle(Forward(), toStumps) < kStumpHitFacing) {
                PlayStumpHitAnimation();
                return ChangeState(State::Idle);
            }
            return;
        }

        case State::CatchOrSaveBall:
        case State::TargetAcquired:
            // With the ball taken on the run he still moves on to his point, but a ball taken in
            // some other way leaves him where he is.
            if (CurrentState() == State::CatchOrSaveBall || past == State::CatchOrSaveBall)
                StepCatchOrSaveBall();
            break;

        default: break;
    }
    AcquireCheck();
}

void Fielder::AcquireCheck() {
    // These states either take the ball by a rule of their own, already have it, or must not be
    // broken off.
    if (IsOneOf(CurrentState(),
                {State::Fielding, State::Bowling, State::MoveToStump, State::TargetAcquired,
                 State::AcquireInFieldTarget, State::CatchOrSaveBall, State::DoStumpHit}))
        return;
    if (SqrDistanceTo(ball->node) < FIELDERT_TARGET_ACQUIRE_RANGE) AcquireTarget(ball);
}

void Fielder::StepCatchOrSaveBall() {
    const bool holding = CurrentState() == State::TargetAcquired;
    const bool arrived = MoveToLocation(
        catchOrSaveBallPoint, chase.forwardMoveSpeed * CATCH_OR_SAVE_BALL_SPEED_INCREMENT);
    // With the ball in hand only the movement is needed; the checks below would take the ball
    // again and report a second catch.
    if (holding) return;
    if (arrived) {
        // He got there without the ball. If it is still coming, he goes to it when it has pitched,
        // or else to the catch point.
        if (!IsBallFront()) return BallMissed();
        PlayRunForwardAnimation();
        return ChangeState(ball->groundPitchCount > 0 ? State::MoveTowardsBall
                                                      : State::MoveToBallCatchPoint);
    }
    const Ref<Node> trigger = chase.catchOrSaveBallTriggerPoint;
    if (!trigger ||
        SqrLength(BallPosition() - trigger->Position()) >= chase.catchOrSaveBallGrabRange)
        return;
    ball->Hold();
    // Falls back to the right hand when no grab point has been set.
    ground::PutInHand(*ball->node, grabPoint ? grabPoint.Get() : rightHand);
    fielderController->SendMessageToActiveFielders(FielderMessage::Leave, this);
    ChangeState(State::TargetAcquired);
    Invoke("BallCaught", animationWaitTime);
}

// ---- Taking the ball.

void Fielder::AcquireTarget(Ref<Ball> target) {
    // A second take would hold the ball again and report the catch twice.
    if (IsOneOf(CurrentState(), {State::TargetAcquired, State::AcquireTarget})) return;
    const bool offTheBatInTheAir =
        target->thrower == PlayerType::Batsman && target->groundPitchCount <= 0;
    if (offTheBatInTheAir && !fielderController->CanFielderCatchBall(IsKeeper())) return;
    // A delivery that nobody has been sent to retrieve is the keeper's only once it is behind the
    // stumps.
    if (IsKeeper() && !retrieveBall && !IsBehindStump(*target)) return;
    // Struck straight at him: too quick to take at once.
    if (offTheBatInTheAir &&
        SqrDistanceTo(target->OriginPosition()) < MIN_BATSMAN_HIT_CATCH_SQR_RANGE &&
        Time::Now() - target->throwTime < 1)
        return;

    const Vec3 at = target->Position();
    const auto within = [&](const OptionalRef<Node>& trigger, float range) {
        return trigger && SqrLength(at - trigger->Position()) < range;
    };
    // The heights are tried from the ground pick-up first, then overhead, face and body, and the
    // first that fits wins. A missing trigger point rules its height out.
    if (within(chase.pickUpTriggerPoint, chase.pickUpGrabRange)) {
        // Picked up off the ground, the ball must count as pitched, or it would pass for a catch.
        // A count of 0 becomes 1, and a higher one stays.
        target->groundPitchCount = std::max(target->groundPitchCount, 1);
        isInField ? PlayBallSlipPickUpAnimation() : PlayBallLongPickUpAnimation();
        grabPoint = pickUpGrabPoint;
    } else if (chase.overHeadTriggerPoint && at.y >= chase.overHeadTriggerPoint->Position().y &&
               within(chase.overHeadTriggerPoint, chase.overHeadGrabRange)) {
        PlayOverHeadCatchAnimation();
        grabPoint = chase.overHeadGrabPoint;
    } else if (within(chase.faceCatchTriggerPoint, chase.faceCatchGrabRange)) {
        PlayFaceCatchAnimation();
    } else if (within(chase.bodyCatchTriggerPoint, chase.bodyCatchGrabRange)) {
        PlayBodyCatchAnimation();
    } else {
        // No height fits, so nothing has changed and the next frame's check can try again.
        return;
    }
    fielderController->SendMessageToActiveFielders(FielderMessage::Leave, this);
    ChangeState(State::AcquireTarget);
    HoldTarget(target, animationWaitTime);
}

// The ball is in his hand at once, but the controller hears of it only after waitTime, so that the
// clip can play first. BallCaught is called by its name, which has to stay the same.
void Fielder::HoldTarget(Ref<Ball> target, float waitTime) {
    ball = target;
    ball->Hold();
    TurnInstantTowardsPos(ball->OriginPosition());
    ground::PutInHand(*ball->node, isLeftHandGrab ? leftHand : rightHand);
    ChangeState(State::TargetAcquired);
    fielderController->SendMessageToActiveFielders(FielderMessage::Leave, this);
    Invoke("BallCaught", waitTime);
}

void Fielder::BallCaught() {
    fielderController->BallCaughtByFielder(this, ball);
}

// Someone who was waiting at the stumps goes back to waiting; anyone else runs after the ball.
void Fielder::BallMissed() {
    if (fielderWaitingToStumpHit) {
        PlayStumpWaitAnimation();
        ChangeState(State::WaitToStumpHit);
    } else {
        PlayRunForwardAnimation();
        ChangeState(State::MoveTowardsBall);
    }
    // Reported last, so that a message the controller sends in answer meets his new state.
    fielderController->BallMissedByFielder(this, ball);
}

// Sends him out without weighing the angle or asking the controller, though never for a ball that
// is already held.
void Fielder::FetchBall(Ref<Ball> target) {
    ball = target;
    if (ball->holded) return;
    active = true;
    CalculateBallPath();
    PlayRunForwardAnimation();
    ChangeState(State::MoveTowardsBallPath);
}

// ---- Messages.

void Fielder::Message(FielderMessage message) {
    switch (message) {
        case FielderMessage::Chase: return Chase();
        case FielderMessage::Leave: return Leave();
        case FielderMessage::CloseFielderAvailable: return CloseFielderAvailable();
        case FielderMessage::Stop: return Stop();
        case FielderMessage::Idle: return;
    }
}

void Fielder::Chase() {
    // Only someone who is free or at the stumps is sent off; one who is already running for the
    // ball or taking it carries on as he was.
    if (ball->holded || !IsOneOf(CurrentState(), {State::IdleWatchTarget, State::ActiveWatchTarget,
                                                  State::Idle, State::Fielding, State::MoveToStump,
                                                  State::WaitToStumpHit, State::DoStumpHit}))
        return;
    PlayRunForwardAnimation();
    CalculateBallPath();
    active = true;
    ChangeState(State::MoveTowardsBallPath);
}

void Fielder::Leave() {
    const State state = CurrentState();
    // In these states he is watching, set for a grab, bound for the stumps or has the ball, so
    // being told to leave changes nothing.
    if (IsOneOf(state, {State::IdleWatchTarget, State::InFieldTakeDown, State::MoveToStump,
                        State::TargetAcquired, State::AcquireTarget, State::AcquireInFieldTarget,
                        State::WaitToStumpHit}))
        return;
    active = false;
    if (IsBowler() || IsKeeper()) {
        // Once the stumps are broken there is nothing left to guard, so he stays in the state he
        // was in.
        if (!fielderController->stumpController->stumpHit) MoveToStump();
    } else if (IsRunningAfterIt(state)) {
        StartGiveUp();
        // Set after the run was broken off, so a MoveTowards state is now the past one, which is
        // what makes PursueTarget call GiveUp.
        ChangeState(State::IdleWatchTarget);
    } else if (state == State::CatchOrSaveBall) {
        ChangeState(State::IdleWatchTarget);
    }
}

void Fielder::CloseFielderAvailable() {
    // Before the ball has been faced he simply goes back to fielding, whatever he was doing.
    if (!ballFaced) {
        ChangeState(State::Fielding);
        active = false;
        return;
    }
    const State state = CurrentState();
    // Narrower than Leave: a fielder on his way to a catch point is not called off.
    if (state != State::MoveTowardsBallPath && state != State::MoveTowardsBall) return;
    if (IsBowler() || IsKeeper()) {
        if (fielderWaitingToStumpHit) return;
        MoveToStump();
    } else {
        StartGiveUp();
        ChangeState(State::IdleWatchTarget);
    }
    active = false;
}

void Fielder::Stop() {
    const State state = CurrentState();
    // A man waiting at the stumps keeps his post even when the others are stopped.
    if (fielderWaitingToStumpHit || state == State::Idle) return;
    active = false;
    if (IsRunningAfterIt(state) || state == State::MoveToStump) StartGiveUp();
    if (isInField && (state == State::InFieldTakeDown || state == State::Fielding))
        Play(chase.slipBackToNormalAnimation);
    // Whoever has the ball or is about to take it goes idle; the rest go on watching.
    if (IsOneOf(state,
                {State::TargetAcquired, State::AcquireTarget, State::AcquireInFieldTarget})) {
        ChangeState(State::Idle);
    } else if (state != State::IdleWatchTarget) {
        ChangeState(State::IdleWatchTarget);
    }
}

void Fielder::StartGiveUp() {
    giveUp = true;
    // Fixed when he gives up, so that he has a definite place to stop.
    giveUpMaximumDistance = node->Position() + Forward() * chase.giveUpDistance;
    PlayGiveUpAnimation();
}

void Fielder::GiveUp() {
    if (!giveUp) return;
    // Moves him a step in each call. On arrival the flag is cleared, so later calls do nothing.
    if (!MoveToLocation(giveUpMaximumDistance, chase.forwardMoveSpeed)) return;
    giveUp = false;
    ChangeState(State::IdleWatchTarget);
}

// ---- His clips.

void Fielder::PlayRunForwardAnimation() {
    // With no clips listed, the one now playing goes on.
    if (!chase.runForwardAnimationsStr.empty()) Play(Random().Pick(chase.runForwardAnimationsStr));
}

void Fielder::PlayRunBackwardAnimation() {
    Play(chase.runBackwardAnimationStr);
}

void Fielder::PlayBallSlipPickUpAnimation() {
    if (!chase.ballSlipPickUpAnimationsStr.empty())
        Play(Random().Pick(chase.ballSlipPickUpAnimationsStr));
    // Set even if there was no clip to play, because AcquireTarget passes it on as the delay
    // before the catch is reported.
    animationWaitTime = chase.ballSlipPickUpAnimationWaitTime;
}

void Fielder::PlayBallLongPickUpAnimation() {
    if (!ballLongPickUpAnimationsStr.empty()) Play(Random().Pick(ballLongPickUpAnimationsStr));
    animationWaitTime = chase.ballLongPickUpAnimationWaitTime;
}

void Fielder::PlayOverHeadCatchAnimation() {
    Play(chase.overHeadCatchAnimationStr);
    animationWaitTime = chase.overHeadCatchAnimationWaitTime;
}

void Fielder::PlayReadyToCatchAnimation() {
    Play(chase.readyToCatchAnimationStr);
}

void Fielder::PlayStumpWaitAnimation() {
    Play(chase.stumpWaitAnimationStr);
}

}  // namespace game

/*
 * Carries the batsman through one ball, from his stance to a stroke, a leave or a blow on the
 * body. Ready clears the state of the last ball, BallDelivered starts the clock, and PlayShot then
 * grades the timing and fits the clip to the ball's arrival. The clip's own event comes back to
 * BattingAnimationTrigger, which decides whether bat and ball meet and reports a strike to the
 * batting controller. The flags ballPlayed, ballLeft and bodyHit keep these outcomes apart, and
 * Update reads them to decide whether he may shuffle or should leave the ball.
 */
#include "game/legacy/net_practice/net_practice_batsman.h"

#include "engine/animation/animator.h"
#include "game/batting/ball/ball.h"
#include "game/batting/batsman/bat_reach.h"
#include "game/batting/batsman/body_hit_detector.h"
#include "game/batting/batsman/hit_trigger.h"
#include "game/foundation/util/utility.h"
#include "game/legacy/net_practice/net_practice_ai_batsman.h"
#include "game/legacy/net_practice/net_practice_batting_controller.h"

namespace game {

namespace {

constexpr float kLeaveFadeSeconds = 0.25f;
/// Of the ball's passing, as the batting side's timing asks it.
constexpr float kPassingSqrRange = 1000;

}  // namespace

REGISTER(NetPracticeBatsman);

// The bands are squared distances, tested from the nearest outwards. A ball 50 units away gives
// 2500 and is Perfect, 110 units gives 12100 and is Good, and 130 units gives 16900 and is
// TooEarly. The upper bound of a band belongs to the next one.
ActionTime NetPracticeBatsman::GradeOf(float sqrDistance) {
    if (sqrDistance < LATE_RANGE) return ActionTime::Late;
    if (sqrDistance < PERFECT_RANGE) return ActionTime::Perfect;
    if (sqrDistance < GOOD_RANGE) return ActionTime::Good;
    if (sqrDistance < EARLY_RANGE) return ActionTime::Early;
    return ActionTime::TooEarly;
}

// With contact at 0.5 s and the ball 0.8 s away, the clip waits 0.3 s and runs at normal speed.
// With the ball 0.2 s away it starts at once at speed 2.5, and at 0.05 s the ratio of 10 is held
// to 5. Zero is answered separately to avoid the division.
NetPracticeBatsman::Timing NetPracticeBatsman::TimeStroke(float remaining, float contact) {
    if (remaining > contact) return {remaining - contact, MIN_ANIMATION_SPEED};
    // Otherwise the clip runs faster, to reach its contact frame in time.
    if (remaining == 0) return {0, MAX_ANIMATION_SPEED};
    return {0, math::Clamp(contact / remaining, MIN_ANIMATION_SPEED, MAX_ANIMATION_SPEED)};
}

// The range is compared with a squared length, so it must be given squared: 100 means 10 units.
bool NetPracticeBatsman::IsWithinRange(Vec3 a, Vec3 b, float range) {
    return math::SquaredLength(a - b) < range;
}

void NetPracticeBatsman::Start() {
    // Shuffle measures its limits from this point, so it stays fixed while he moves.
    batsmanPosition = npBattingController->StrikerPlace()->Position();
    for (const Rig& rig : rigs) {
        if (rig.setupBone && rig.modelBone) rig.setupBone->SetParent(rig.modelBone);
    }
    shotTimings = BatsmanShotAnimationsXML::LoadShotDetails();
}

const NetPracticeBatsman::PlayProperty* NetPracticeBatsman::FindPlayProperty(
    PlayType playType) const {
    for (const PlayProperty& property : playProperties) {
        if (property.playType == playType) return &property;
    }
    return nullptr;
}

// The handedness reaches the model's scale only in Ready, so the profile has to be set before
// that.
void NetPracticeBatsman::SetProfile(const NetPracticePlayerSelector::Batsman& profile) {
    playerProfile = profile;
    isLeftHand = profile.battingType == NetPracticePlayerSelector::LEFT;
}

void NetPracticeBatsman::Ready() {
    aiBatsman->Reset();
    // A stroke still waiting from the last ball would otherwise start its clip during this one.
    delayedStart.Stop();
    isBallDelivered = isBallReachingStump = ballPlayed = ballLeft = bodyHit = false;
    ballDeliveryTime = 0;
    selectedShot = {};
    animator->speed = 1;
    if (reach) reach->Rest();
    // A negative x scale mirrors the model for a left-hander.
    node->SetLocalScale({isLeftHand ? -1.0f : 1.0f, 1, 1});
    const Ref<Node> place = npBattingController->StrikerPlace();
    node->SetPosition(place->Position());
    node->SetRotation(place->Rotation());
    movementDirection = Touch::End;
    maxLeftReached = maxRightReached = false;
    animator->Play(strikerIdleAnimationStr);
    EnableHitDetectors(true);
}

void NetPracticeBatsman::Reset() {
    movementDirection = Touch::End;
    aiBatsman->Reset();
    animator->Play(standIdleAnimationStr);
}

void NetPracticeBatsman::BallDelivered(Ref<Ball> ball) {
    // Play subtracts this moment from the present to know how much of the flight is over.
    ballDeliveryTime = Time::Now();
    isBallDelivered = true;
    ballDelivered = ball;
    aiBatsman->BallDelivered(false);
}

void NetPracticeBatsman::BowlerDecidedBallPitchAndDirection(Ref<Ball> ball, Vec3 pitch,
                                                            Ref<CatchPoint> target,
                                                            BallLength length) {
    aiBatsman->BowlerDecidedBallPitchAndDirection(ball, pitch, target, length);
}

void NetPracticeBatsman::PlayShot(PlayType playType, float shotAngle) {
    if (!isBallDelivered || ballPlayed || ballLeft) return;
    // Set before the lookup, so a missing shot or a swing that comes too late still uses up the
    // one stroke allowed for this ball.
    ballPlayed = true;
    ballLeft = false;
    const PlayProperty* property = FindPlayProperty(playType);
    if (!property || property->animations.empty()) {
        log::Error("Batsman: shot not found! shot angle: {}", shotAngle);
        return;
    }
    const Ref<Node> grabPoint = property->hitTrigger->GrabPoint();
    const ActionTime grade = GetActionTime(grabPoint, *ballDelivered);
    // Filled in before Play, which reads the shot's grab range from it. BattingAnimationTrigger
    // later matches the clip name against it and passes on the grade taken here, not one taken at
    // contact.
    selectedShot = {.animation = Random().Pick(property->animations),
                    .shot = property,
                    .shotAngle = shotAngle,
                    .actionTime = grade,
                    .animatorSpeed = animator->speed};
    // Too late to swing at all.
    if (grade == ActionTime::TooLate) return;
    Play(selectedShot.animation, grabPoint);
}

ActionTime NetPracticeBatsman::GetActionTime(NodeOf grabPoint, const Ball& ball) const {
    // Distance alone cannot tell a ball that is coming from one that has passed, so the side of
    // the grab point is tested first.
    if (!Utility::IsFront(ball.Position(), grabPoint)) return ActionTime::TooLate;
    return GradeOf(math::SquaredLength(grabPoint->Position() - ball.Position()));
}

void NetPracticeBatsman::StartClip(std::string animation) {
    selectedShot.animatorSpeed = animator->speed;
    animator->PlayFrom(animation, 0);
}

void NetPracticeBatsman::Play(const std::string& animation, Ref<Node> grabPoint) {
    float flight = 0;
    const Vec3 meeting = ballDelivered->GetBallTargetPosition(grabPoint, kPassingSqrRange, flight);
    // The flight is treated as counted from delivery: 1.2 s of flight with 0.7 s gone leaves 0.5
    // s.
    const float remaining = flight - static_cast<float>(Time::Now() - ballDeliveryTime);
    // A clip without a known timing counts as meeting the ball at its first frame, so it is held
    // back until the ball arrives.
    const float contact = shotTimings.contains(animation) ? shotTimings.at(animation) : 0;
    const Timing timing = TimeStroke(remaining, contact);
    // A ball that comes within the stroke's reach is met by it, as in a match.
    if (reach &&
        IsWithinRange(meeting, grabPoint->Position(), selectedShot.shot->hitTrigger->grabRange))
        reach->Reach(meeting - grabPoint->Position(), remaining);
    if (timing.delay > 0) {
        // The lambda keeps its own copy of the name, since the reference may no longer hold it
        // when the delay ends. The handle is kept so that Ready can cancel the start.
        delayedStart =
            Utility::InvokeLater(this, [this, animation] { StartClip(animation); }, timing.delay);
        return;
    }
    StartClip(animation);
    // Set after StartClip, which records the speed from before the change. BattingAnimationTrigger
    // puts it back to 1, so only the part of the clip up to contact is hurried.
    animator->speed = timing.speed;
}

void NetPracticeBatsman::BattingAnimationTrigger(const std::string& animationName) {
    animator->speed = 1;
    // Events from other clips, or from before a shot is chosen, end here; only the chosen stroke
    // may strike.
    if (!isBallDelivered || !selectedShot.shot || animationName != selectedShot.animation) return;
    // Each stroke has its own reach, set on its hit trigger.
    if (!IsWithinRange(batHitPoint->Position(), ballDelivered->Position(),
                       selectedShot.shot->hitTrigger->grabRange))
        return;
    npBattingController->Strike(
        ballDelivered, selectedShot.shot->hitTrigger->GrabPoint()->Position(),
        selectedShot.actionTime, selectedShot.shot->playType, selectedShot.shotAngle);
}

void NetPracticeBatsman::BodyHit(Ref<Ball> ball, BodyPart part, Vec3 hitPosition) {
    // One ball can touch several detectors, and only the first contact counts.
    if (!isBallDelivered || bodyHit) return;
    bodyHit = true;
    // A stroke may have raised the animator's speed, and the hurt clip would run at that speed
    // too.
    if (ballPlayed) animator->speed = 1;
    if (part == BodyPart::Body) animator->Play(bodyHurtAnimationStr);
    if (part == BodyPart::Head) animator->Play(headHurtAnimationStr);
    EnableHitDetectors(false);
    npBattingController->BatsmanHitByBall(this, ball, part, hitPosition);
}

void NetPracticeBatsman::BallFaced() {
    EnableHitDetectors(false);
    // A ball that has gone by with no stroke, leave or blow is recorded as left.
    if (bodyHit || ballPlayed || ballLeft) return;
    log::Error("Batsman well left playing");
    animator->Play(wellLeftAnimationStr);
    ballLeft = true;
}

void NetPracticeBatsman::EnableHitDetectors(bool enable) {
    for (const Ref<BodyHitDetector>& detector : bodyHitDetectors) detector->Enable(enable);
}

void NetPracticeBatsman::Move(Touch direction) {
    // Once the ball is on its way, any direction only brings him to a stop, and the clip for that
    // plays once.
    if (isBallDelivered) {
        if (movementDirection != Touch::End) {
            animator->Play(walkToIdleAnimationStr);
            movementDirection = Touch::End;
        }
        return;
    }
    // Repeating a direction within its delay is ignored, so that a held input does not restart the
    // clip on each call. A change of direction goes through at once.
    if (direction == movementDirection && Time::Now() < movementDelay) return;
    const auto start = [&](const std::string& animation, float delay) {
        animator->Play(animation);
        movementDelay = Time::Now() + delay;
    };
    switch (direction) {
        case Touch::Begin: start(idleToWalkAnimationStr, idleToWalkAnimationDelay); break;
        case Touch::End: start(walkToIdleAnimationStr, walkToIdleAnimationDelay); break;
        case Touch::Right: start(moveBackwardAnimationStr, moveBackwardAnimationDelay); break;
        case Touch::Left: start(moveForwardAnimationStr, moveForwardAnimationDelay); break;
        case Touch::Up:
        case Touch::Down: break;
    }
    // Up and Down start no clip but are still recorded, which ends a shuffle to the side.
    movementDirection = direction;
}

bool NetPracticeBatsman::MoveToLocation(Vec3 location, float speed) {
    // The goal takes his own height, so he moves along the ground, and less than one unit away
    // counts as there.
    const Vec3 goal = GroundLocation(location);
    if (math::SquaredLength(goal - node->Position()) < 1) return true;
    node->SetPosition(math::MoveTowards(node->Position(), goal, speed * Time::Delta()));
    return false;
}

void NetPracticeBatsman::Update() {
    if (isBallDelivered && !ballPlayed && !ballLeft && !bodyHit) LeaveWhenClose();
    // From delivery until a stroke he holds his place, and the controller's hit triggers need no
    // update.
    if (isBallDelivered && !ballPlayed) return;
    Shuffle();
    npBattingController->BatsmanMoving(this);
}

// Height is left out of the distance, so a high ball counts as close too. The squared limit of
// 1000 is about 31.6 units.
void NetPracticeBatsman::LeaveWhenClose() {
    const Vec3 ground = GroundLocation(ballDelivered->Position());
    if (math::SquaredLength(ground - node->Position()) > WELL_LEFT_SQR_RANGE) return;
    animator->CrossFade(wellLeftAnimationStr, kLeaveFadeSeconds);
    ballLeft = true;
    npBattingController->BallLeft();
}

// He may go about 15.8 units from his starting place, the root of 250. Reaching a limit sets the
// flag for that side, which blocks further steps that way. A step back is let through whatever the
// distance and clears the flag; without this he would be stuck once outside the limit.
void NetPracticeBatsman::Shuffle() {
    const Vec3 step = node->Right() * Time::Delta() * movementSpeed;
    const Vec3 current = node->Position();
    if (movementDirection == Touch::Right && !maxRightReached) {
        position = current - step;
        if (math::SquaredLength(current - batsmanPosition) < MAX_MOVEMENT_SQR_RANGE ||
            maxLeftReached) {
            node->SetPosition(position);
            maxLeftReached = false;
        } else {
            maxRightReached = true;
        }
    } else if (movementDirection == Touch::Left && !maxLeftReached) {
        position = current + step;
        if (math::SquaredLength(position - batsmanPosition) < MAX_MOVEMENT_SQR_RANGE ||
            maxRightReached) {
            node->SetPosition(position);
            maxRightReached = false;
        } else {
            maxLeftReached = true;
        }
    }
}

}  // namespace game

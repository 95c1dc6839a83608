/*
 * Carries one ball through the batsman, from its delivery to a strike, a miss, a leave or a blow
 * on the body. PlayShot grades the press, chooses a clip and starts Swing, which waits until the
 * clip's hit frame can fall together with the ball's arrival. The clip's event then reaches
 * BattingAnimationTrigger, which reports a strike or a miss to the controller. BallDelivered has
 * to come first, since the stroke reads the ball and the delivery time it stores. ballPlayed and
 * ballLeft keep a second stroke or a leave from following the first, and selectedShot holds what
 * the steps share.
 */
#include "engine/animation/animator.h"
#include "engine/ui/pointer.h"
#include "game/batting/ai/ai_batsman.h"
#include "game/batting/ball/ball.h"
#include "game/batting/ball/ball_path.h"
#include "game/batting/batsman/animation_hit_point_finder.h"
#include "game/batting/batsman/bat_reach.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/batsman/hit_trigger.h"
#include "game/batting/batsman/stroke_contact.h"
#include "game/batting/controller/batting_controller.h"
#include "game/batting/input/batting_joystick_pad.h"
#include "game/bowling_fielding/ground.h"
#include "game/foundation/util/find.h"
#include "game/foundation/util/utility.h"
#include "game/match/director/match_manager.h"
#include "game/multiplayer/match/multiplayer_game_manager.h"
#include "game/offline_modes/world_cup/custom_match_making_manager.h"
#include "game/presentation/commentary/commentary_manager.h"
#include "game/session/services/analytics_event_recorder.h"
#include "game/session/store/data_bank_manager.h"

namespace game {
namespace {

/// Squared. A stroke must have begun before the ball is this near.
constexpr float kSqrLeaveRange = 1000;
constexpr float kLeaveFadeSeconds = 0.25f;
/// A special shot can't be played to a line that is farther to the side than this.
constexpr float kSpecialShotWidth = 8;
/// The hit frame is judged in the first frame at or after it. Aiming this share of a frame early
/// keeps the ball near the bat however long frames are.
constexpr float kFrameLead = 0.7f;

}  // namespace

void Batsman::BowlerDecidedBallPitchAndDirection(Ref<Ball> ball, Vec3 pitch, Vec3 ballTarget,
                                                 BallLength length, bool freeHit) {
    aiBatsman->BowlerDecidedBallPitchAndDirection(ball, pitch, ballTarget, length, freeHit);
}

// Opens the ball for play: PlayShot dereferences ballDelivered once isBallDelivered is set, and
// Swing counts the flight from ballDeliveryTime.
void Batsman::BallDelivered(Ref<Ball> ball) {
    ballDeliveryTime = Time::Now();
    isBallDelivered = true;
    ballDelivered = ball;
}

// Returns the first entry for the type, or null. The pointer leads into playProperties, so it must
// not outlive a change to that list.
const Batsman::PlayProperty* Batsman::GetPlayProperty(PlayType playType) const {
    const auto found = std::ranges::find(playProperties, playType, &PlayProperty::playType);
    return found == playProperties.end() ? nullptr : &*found;
}

// The result matters to Connects, where a defensive stroke is held to a much narrower width.
bool Batsman::CheckIsDefenseShot(PlayType playType) {
    return BattingController::IsDefence(playType) ||
           playType == PlayType::Loft_DownTheTrackFrontFootDefence;
}

ActionTime Batsman::GetActionTime(NodeOf grabPoint, NodeOf ball) const {
    return GetActionTime(grabPoint, ball->Position());
}

ActionTime Batsman::GetActionTime(NodeOf grabPoint, Vec3 ball) const {
    // A ball already behind the grab point is too late whatever its z. Special shots skip this
    // test and go by the thresholds alone, as does a call without a grab point.
    if (grabPoint && !isSpecialShot && !Utility::IsFront(ball, grabPoint))
        return ActionTime::TooLate;
    return stroke_contact::Grade(ball.z, TimingThresholds());
}

std::span<const float> Batsman::TimingThresholds() {
    return IsWorldCupMode() ? CustomMatchMakingManager::Instance->battingTimingFactor
                            : DataBankManager::Instance()->Config().battingTimingFactor;
}

void Batsman::PlayShot(PlayType playType, float shotAngle) {
    // BodyHit sets ballPlayed too, so a batsman who was struck can't start a stroke at the same
    // ball.
    if (isNonStriker || !isBallDelivered || ballPlayed || ballLeft) return;
    ballPlayed = true;
    const PlayProperty* shot = GetPlayProperty(playType);
    if (!shot) return;

    // Must be set before MayPlaySpecialShot, which measures how far to the side this line passes.
    // Connects uses it again to judge the stroke's direction.
    deliveryLine = ground::AtHeight(ballDelivered->ballPath->GetPointPassingAtZ(node->Position().z),
                                    node->Position().y);
    // Builds the whole record anew, so that judged and meeting from the last stroke don't carry
    // over.
    selectedShot = {.playType = playType, .shotAngle = shotAngle};
    if (DropShotsProperty* special = MayPlaySpecialShot() ? ChooseSpecialShot() : nullptr) {
        UseSpecialShot(*special);
    } else {
        selectedShot.animation = Random().Pick(shot->animations);
        selectedShot.grabPoint = shot->hitTrigger->GrabPoint();
    }
    // Graded after the choice of shot, because GetActionTime needs the grab point and the
    // isSpecialShot flag that the choice sets.
    const Vec3 ballAtPress = BallAtPress();
    selectedShot.actionTime = GetActionTime(selectedShot.grabPoint, ballAtPress);
    selectedShot.pressedAtZ = ballAtPress.z;
    swinging = StartRoutine(Swing());
}

// Takes the ball's place at the moment of the press, not of this frame, so a press handled late is
// still graded by when it was made.
Vec3 Batsman::BallAtPress() const {
    return ballDelivered->PositionAt(Time::At(ui::PressTime()));
}

bool Batsman::MayPlaySpecialShot() const {
    return IsOnlineMode() && DataBankManager::Instance()->HasSpecialShotsAnimations() &&
           std::abs(deliveryLine.x - node->Position().x) <= kSpecialShotWidth &&
           battingController->battingJoystickController->shotType == ShotType::Loft;
}

DropShotsProperty* Batsman::ChooseSpecialShot() {
    // Pointers and not copies, so that UseSpecialShot lowers the count in the controller's own
    // list.
    std::vector<DropShotsProperty*> candidates;
    for (DropShotsProperty& shot : battingController->dropShotProperty) {
        if (!Fits(shot)) continue;
        candidates.push_back(&shot);
        AnalyticsEventRecorder::LogEvent(AnalyticsEvent::SpecialShotPlayed,
                                         {{"ShotName", shot.Shotname}});
    }
    isSplshotForScore = !candidates.empty();
    return candidates.empty() ? nullptr : Random().Pick(candidates);
}

bool Batsman::Fits(const DropShotsProperty& shot) {
    const std::string key = AnimationHitPointFinder::KeyOf(shot.Shotname);
    if (Holds(ShotBallShots, key)) CurrentDropShotLength = BallLength::Short;
    if (Holds(FullLengthShots, key)) CurrentDropShotLength = BallLength::Full;
    if (Holds(GoodLengthShots, key)) CurrentDropShotLength = BallLength::Good;
    // The stick's angle is mirrored by handedness first, so one pair of limits serves both hands.
    const float angle =
        MirroredFor(isLeftHand, battingController->battingJoystickController->currJoystickAngle);
    // The lower limit is included and the upper is not: with ranges 30 to 60 and 60 to 90, an
    // angle of 60 fits the second alone. The grab point is required here because UseSpecialShot
    // takes it without a check.
    return shot.overCount >= 1 && battingController->ballLength == CurrentDropShotLength &&
           angle >= static_cast<float>(shot.minAngle) &&
           angle < static_cast<float>(shot.maxAngle) &&
           Holds(DataBankManager::Instance()->BattingAnimationsNFT_IDS, key) &&
           animationHitPointFinder->GrabPoint(key);
}

void Batsman::UseSpecialShot(DropShotsProperty& shot) {
    isSpecialShot = true;
    --shot.overCount;
    battingController->currentlyUsedShot = shot;
    battingController->currentSpecialShotId = shot.NftShotId;
    selectedShot.animation = shot.Shotname;
    selectedShot.grabPoint =
        animationHitPointFinder->GrabPoint(AnimationHitPointFinder::KeyOf(shot.Shotname));
    const MatchManager& match = *battingController->matchManager;
    // The number is one less than the balls complete: with 7 complete, the entry begins with "6-".
    match.mpGameManager->specialShotList.push_back(
        fmt::format("{}-{}", match.scoreController->BallsComplete() - 1, shot.NftShotName));
}

// Runs across frames. It works out where and when the ball meets the grab point, waits, starts the
// clip at a fitting speed, and then moves the bat towards the meeting point if the stroke deserves
// it.
Routine Batsman::Swing() {
    const std::string animation = selectedShot.animation;
    if (!shotTimings.contains(animation)) {
        log::Error("batting_animations has no time for {}", animation);
        co_return;
    }
    const float hitFrame = lastPlayedAnimFrameTime = shotTimings.at(animation);
    float flight = 0;
    // flight is filled in by this call and is read below as seconds from the delivery to the
    // meeting.
    const Vec3 meeting = ballDelivered->GetBallTargetPosition(
        selectedShot.grabPoint, stroke_contact::kSqrSearchRange, flight);
    // The animator is about to advance by this frame's time too.
    const auto secondsLeft = [&] {
        // Adds a full frame for the animator's advance and takes off the lead of 0.7 of a frame.
        // With frames of 0.02 s that is 0.02 - 0.014, so 0.006 s is added.
        return static_cast<float>(ballDeliveryTime + flight - Time::Now()) +
               (1 - kFrameLead) * Time::Delta();
    };

    // With a hit frame at 0.4 s and 0.9 s left, the delay is 0.5 and the wait goes on. It ends in
    // the first frame with 0.4 s or less left.
    co_await Until([&] { return stroke_contact::TimeSwing(hitFrame, secondsLeft()).delay == 0; });
    // The ball may have struck him during the wait, and the stroke must not replace the hurt clip.
    if (bodyHit) co_return;
    // Worked out again because the wait ends at a frame, usually a little late: 0.4 s of clip with
    // 0.32 s left plays at 1.25.
    animator->speed = stroke_contact::TimeSwing(hitFrame, secondsLeft()).speed;
    // The fade takes a quarter of the real time to the hit frame: 0.4 s at speed 2 leaves 0.2 s,
    // so it lasts 0.05 s.
    animator->CrossFade(animation, hitFrame / animator->speed / 4);
    // An ordinary stroke gets this help only if it would reach the ball as it is. A special shot
    // always steps to the line.
    const Vec3 bat = selectedShot.grabPoint->Position();
    // A stroke graded TooEarly gets no step, special or not. Leaving here also leaves meeting
    // unset, so BodyHit has no bat to give the ball to.
    if (selectedShot.actionTime == ActionTime::TooEarly ||
        !(isSpecialShot || Connects(bat, meeting)))
        co_return;
    reach->Reach(meeting - bat, hitFrame / animator->speed);
    // From now until the hit frame, BodyHit ignores a touch within the bat's reach of this point.
    selectedShot.meeting = meeting;
}

// Asked twice for an ordinary stroke: by Swing with the predicted meeting point, and at the hit
// frame with the ball's real position. Special shots are judged by distance alone.
bool Batsman::Connects(Vec3 bat, Vec3 ball) const {
    if (!stroke_contact::IsWithinRange(bat, ball, isSpecialShot)) return false;
    return isSpecialShot ||
           !stroke_contact::IsWrongDirection(selectedShot.shotAngle, bat, deliveryLine,
                                             CheckIsDefenseShot(selectedShot.playType));
}

void Batsman::BattingAnimationTrigger(const std::string& animationName) {
    // Undoes the speed set by Swing, and comes before the checks so that an event of any clip
    // restores it.
    animator->speed = 1;
    if (!isBallDelivered || animationName != selectedShot.animation) return;
    // A clip's event can arrive more than once, and a second one must not report another strike or
    // miss.
    if (std::exchange(selectedShot.judged, true)) return;
    selectedShot.meeting.reset();
    // Where the bat is in the clip itself: a long frame has already carried the bone past it.
    const Vec3 bat = selectedShot.grabPoint->Position() + reach->Lift();
    if (ballDelivered->holded || !Connects(bat, ballDelivered->Position()))
        return battingController->BallMissed();
    battingController->Strike(*this, ballDelivered, bat, selectedShot.actionTime,
                              selectedShot.playType, selectedShot.shotAngle, animationName);
}

void Batsman::LeaveBallWhenClose() {
    // The distance is measured along the ground: at 30 units it is 900 and he leaves the ball, at
    // 32 it is 1024 and he still waits.
    if (currentState == State::Idle && SqrDistanceTo(ballDelivered->Position()) <= kSqrLeaveRange)
        LeaveBall(kLeaveFadeSeconds);
}

void Batsman::LeaveBall(float fadeSeconds) {
    if (isNonStriker || ballPlayed || ballLeft) return;
    ballLeft = true;
    animator->CrossFade(clips.wellLeft, fadeSeconds);
    battingController->BallLeft();
}

void Batsman::BallFaced() {
    EnableHitDetectors(false);
    // Leaves the ball without a fade. Nothing happens if he has already played or left it.
    LeaveBall(0);
}

void Batsman::BodyHit(Ref<Ball> ball, BodyPart part, Vec3 hitPosition) {
    // Nor is the ball live in the bowler's hand, or as it passes the non-striker.
    if (isSpecialShot || battingController->hasBallConnected || !isBallDelivered || isNonStriker)
        return;
    // His step to the line takes the pad ahead of the bat, but a ball in its reach is the bat's.
    if (selectedShot.meeting &&
        stroke_contact::IsWithinRange(*selectedShot.meeting, hitPosition, false))
        return;
    // bodyHit stops a Swing that is still waiting, and ballPlayed bars a later stroke or leave.
    bodyHit = ballPlayed = true;
    // Swing may have hurried the animator, and the hurt clip has to run at its normal speed.
    animator->speed = 1;
    if (part != BodyPart::Leg) {
        animator->Play(part == BodyPart::Head ? clips.headHurt : clips.bodyHurt);
        CommentaryManager::Instance->PlayComment(CommentTypes::BatsmanInjury);
    }
    // Stops the same ball from being reported again by another part of the body.
    EnableHitDetectors(false);
    battingController->BatsmanHitByBall(ball, part, hitPosition);
}

// Includes the difference in height, unlike the overload for a point, which flattens it. The two
// can't be swapped under one limit.
float Batsman::SqrDistanceTo(NodeOf other) const {
    return math::SquaredLength(other->Position() - node->Position());
}

float Batsman::SqrDistanceTo(Vec3 point) const {
    return math::SquaredLength(ground::Flat(point - node->Position()));
}

void Batsman::SetSpecialShotCount() {
    const PlayerOutputMatrix& model = DataBankManager::Instance()->Pot().pot_output_matrix_data;
    maxSplShotSixCount = model.six.SPECIALSHOT;
    maxSplShotFourCount = model.four.SPECIALSHOT;
    maxPremPlayerSixCount = model.six.PREMIUMPLAYER;
    maxPremPlayerFourCount = model.four.PREMIUMPLAYER;
}

void Batsman::SetBatsmenPowerBasedOnBowlerPower(const MatchPlayer& bowler) {
    // Turns the comparison round: a value of 0.3 gives a power of 0.7.
    powerAgainstBowler =
        1 - Utility::getComparisionValueBetweenBatsmenAndBowler(bowler, GetProfile());
}

}  // namespace game

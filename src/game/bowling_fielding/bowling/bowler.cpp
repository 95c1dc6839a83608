/*
 * Takes the bowler through a delivery. The bowling type sets his hand, the side's marker sets his
 * clip, release time and spot, and a routine then plays the run-up, reports each stage to the
 * marker and the controller, and lets the ball go. Type and marker must therefore be in place
 * before `Bowl`. Cut scenes borrow his pose and give it back, and questions about his player
 * record go on to the `Fielder`.
 */
#include "game/bowling_fielding/bowling/bowler.h"

#include "engine/animation/animator.h"
#include "game/batting/ball/ball.h"
#include "game/bowling_fielding/bowling/bowling.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/bowling_fielding/bowling/bowling_side_controller.h"
#include "game/bowling_fielding/bowling/pitch_indicator.h"
#include "game/bowling_fielding/fielders/fielder.h"
#include "game/bowling_fielding/ground.h"
#include "game/bowling_fielding/keeper/catch_point.h"
#include "game/cards/appearance/character_customizer.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/util/find.h"
#include "game/match/director/match_manager.h"
#include "game/multiplayer/match/multiplayer_game_manager.h"

namespace game {

namespace {

/// Shares of the run-up at which the marker is fixed and the batsman learns of the ball.
constexpr float kMarkerFixedAt = 0.1f;
// A share of the time up to the release, not of the whole clip.
constexpr float kDecidedAt = Bowler::BOWLER_DECIDE_BALL_WAIT_TIME_PERCENTAGE / 100.0f;
/// How far over the crease a no-ball is bowled.
constexpr float kSpinOverstep = 10.5f, kPaceOverstep = 5.75f;
constexpr float kCelebrationFade = 0.15f;
constexpr float kTutorialFreezeDelay = 0.85f;
constexpr int kTutorialBalls = 3;
constexpr float kBallReadyDelay = 3;
constexpr float kGoodSkill = 70;

}  // namespace

REGISTER(Bowler);

void Bowler::Awake() {
    initPosition = node->Position();
    initRotation = node->Rotation();
}

void Bowler::TakePose(const Pose& pose) {
    // There is room for one saved pose, so a cut scene must end before the next begins.
    beforeCutScene = {node->Position(), node->Rotation(), node->LocalScale()};
    node->SetPosition(pose.position);
    node->SetRotation(pose.rotation);
    node->SetLocalScale(pose.scale);
}

void Bowler::RestorePose() {
    // The copy is needed: `TakePose` overwrites `beforeCutScene` before it reads its argument, and
    // a reference to it would restore nothing. The two poses are swapped, so a second call would
    // bring the cut scene's pose back.
    TakePose(Pose(beforeCutScene));
}

void Bowler::SetInitPos(Ref<Node> ball) {
    node->SetPosition(initPosition);
    node->SetRotation(initRotation);
    hand = rightHand;
    ground::PutInHand(*ball, hand);
}

// Ends whatever the ball was doing before it joins the hand, so `hand` must be chosen by then.
void Bowler::TakeBall(Ball& ball) {
    ball.Stop();
    ball.RemoveAllDestinations();
    ball.EnableTrail(false);
    ball.EnableBallIndicator(false);
    ground::PutInHand(*ball.node, hand);
}

void Bowler::Ready(Ref<Ball> ball) {
    node->SetPosition(initPosition);
    node->SetRotation(initRotation);
    // Sets the same type again to announce its default side and pick the arm, before `TakeBall`
    // uses the hand. A type must have been set earlier.
    SetBowling(bowling);
    log::Info("GetBowlingName {} isSpinBowler {}", bowling->node->name, isSpinBowler);
    TakeBall(*ball);
}

void Bowler::ChooseRunUp(BowlingType type, BowlingSide side) {
    // Without a profile for the type, the clip and release time of the previous choice stay, while
    // the spot and the spin flag still change.
    if (const auto profile = FindBy(bowlingProfiles, &BowlingProfile::bowlingType, type)) {
        const bool right = side == BowlingSide::Right;
        bowlingAnimationStr =
            right ? profile->rightSideBowlingAnimationStr : profile->leftSideBowlingAnimationStr;
        // Pace clips come in varieties: a profile's "run" with the variety "v1" plays "run_v1". A
        // spinner's name is used as it stands.
        if (!IsSpin(type)) bowlingAnimationStr += "_" + bowlingVariety;
        ballReleaseTime =
            right ? profile->rightSideBallReleaseTime : profile->leftSideBallReleaseTime;
    }
    const Ref<Node> place = bowlingSideController->BowlerPosition(type);
    bowlingPosition = place->Position();
    bowlingRotation = place->Rotation();
    isSpinBowler = IsSpin(type);
}

void Bowler::UpdatePosition(Ref<BowlingSideController> marker) {
    bowlingSideController = marker;
    // The marker may come before any type is chosen; it is kept, and the run-up is left for a
    // later call.
    if (bowling) ChooseRunUp(bowling->bowlingType, marker->side);
}

void Bowler::SetBowling(Ref<Bowling> value) {
    bowling = value;
    bowlingController->BowlingSideChanged(bowling->defBowlingSide);
    hand = IsRightArm(bowling->bowlingType) ? rightHand : leftHand;
}

void Bowler::MovetoBowlPos() {
    ground::Face(*_bowlerChild, {});
}

// Only places him: the arm, the clip and the release time stay as they were. Needs the marker from
// `UpdatePosition` for the side.
void Bowler::SetBowlingInitPos(Ref<Bowling> value) {
    bowling = value;
    const bool right = bowlingSideController->side == BowlingSide::Right;
    // The medium-fast start serves whatever is neither fast nor spin.
    Ref<Node> start = right ? R_medFastStartPos : L_medFastStartPos;
    if (IsFast(bowling->bowlingType)) start = right ? R_fastStartPos : L_fastStartPos;
    if (IsSpin(bowling->bowlingType)) start = right ? R_spinStartPos : L_spinStartPos;
    node->SetPosition(start->Position());
    node->SetRotation(
        bowlingSideController->BowlerPosition(BowlingType::LeftArmMediumFast)->Rotation());
}

void Bowler::Bowl(Ref<Ball> ball, Vec3 pitch, Ref<CatchPoint> target, bool noBall) {
    TakeBall(*ball);
    // An earlier run-up must not go on beside the new one, or both would release the ball.
    releaseBallCoroutine.Stop();
    releaseBallCoroutine = StartRoutine(ReleaseBall(ball, pitch, target, noBall));
}

// Turns a share of the release time into a share of the clip. With a release at 2 seconds in a
// clip of 4, a share of 0.5 waits for 0.25. If the animator leaves the clip, the wait ends at once
// and the caller goes on.
Routine Bowler::RunUpTo(float share) {
    // By the clip and not the clock, so that the hand is at its highest whatever the frame rate.
    const float normalizedTime = share * ballReleaseTime / animator->Length(bowlingAnimationStr);
    while (animator->IsInState(bowlingAnimationStr) && animator->NormalizedTime() < normalizedTime)
        co_await NextFrame();
}

Routine Bowler::ReleaseBall(Ref<Ball> ball, Vec3 pitch, Ref<CatchPoint> target, bool noBall) {
    ballPitchIndicator->SetIndicatorMoving(true);
    // The length stays unknown to the viewer until the marker is fixed below.
    ballPitchIndicator->SetPitchIndicatorColor(BallLength::UnKnown);
    ballPitchIndicator->ShowIndicator(true);
    co_await EndOfFrame();

    // He is put where he lets the ball go; the clip brings him in from behind.
    node->SetPosition(bowlingPosition);
    node->SetRotation(bowlingRotation);
    // Moved after the rotation is set, so that forward is along his own run.
    if (noBall) node->Translate(kForward * (isSpinBowler ? kSpinOverstep : kPaceOverstep));
    animator->speed = 1;
    animator->PlayFrom(bowlingAnimationStr);
    // Shows the first frame of the clip at once, now that he has been moved.
    animator->Sample(bowlingAnimationStr, 0);
    co_await RunUpTo(kMarkerFixedAt);

    ballPitchIndicator->FixPitchLocation();
    ballPitchIndicator->SetPitchIndicatorColor(bowlingController->ballLength);
    ballPitchIndicator->SetIndicatorMoving(false);
    co_await RunUpTo(kDecidedAt);

    // Comes halfway to the release, which leaves the batting side the other half to react.
    bowlingController->BowlerDecidedBallPitchAndDirection(ball, pitch, target,
                                                          bowling->bowlingType);
    co_await RunUpTo(1);

    // The wait ends on the first frame at or past the release, which may be slightly late.
    // Sampling the exact moment puts the hand in the same place for each ball of this clip, before
    // the release point is read.
    animator->Sample(bowlingAnimationStr, ballReleaseTime);
    // Let go of the hand first; otherwise the arm would carry the ball along after the release.
    ball->node->SetParent(nullptr);
    ballReleasePoint = ball->node->Position();
    ball->SetPosition(ballReleasePoint);
    ball->EnableTrail(true);
    ball->EnableBallIndicator(true);
    bowling->Bowl(ball, pitch, target);
    bowlingController->BallDelivered(ball, noBall, bowling);
    if (GameData::isGamePlay_FTUE) co_await FreezeForTutorial();
}

Routine Bowler::FreezeForTutorial() {
    const Ref<MatchManager> match = MatchManager::Instance;
    // A count of 3 still freezes; from 4 on the tutorial lets play run.
    if (match->scoreController->BallsComplete() > kTutorialBalls) co_return;
    co_await Seconds(kTutorialFreezeDelay);
    // This class does not start time again. The wait comes before it, as the ball must be seen in
    // flight first.
    Time::SetScale(0);
    match->mpGameManager->SetHandInstruction();
}

void Bowler::Bowled() {
    const bool alternative = Random().Range(0, 10) > 5;
    animator->CrossFade(
        alternative ? Random().Pick(bowlerBowledAnimationStrNew) : bowlerBowledAnimationStr,
        kCelebrationFade);
}

void Bowler::ResetBowlPosCoroutine() {
    animator->Play("a_bowl_bendLook");
    const Ref<Ball> ball = bowlingController->ball;
    // The look is played in any case, but the ball is taken back only once the last one is
    // complete.
    if (!ball || !MatchManager::Instance->mpGameManager->isPlayerLastballCompleted) return;
    ball->SetActive(true);
    TakeBall(*ball);
    MovetoBowlPos();
}

Routine Bowler::DelayBallReady(Ref<Ball> ball) {
    co_await Seconds(kBallReadyDelay);
    // Goes to the hand that is chosen when the wait ends, not when it began.
    TakeBall(*ball);
}

void Bowler::CutSceneBowlerWarmUpBegin(NodeOf place, Ref<Ball> ball) {
    TakePose({place->Position(), place->Rotation(), place->LocalScale()});
    ball->Hold();
    // Always the right hand here; `hand` itself is left alone for the next delivery.
    ground::PutInHand(*ball->node, rightHand);
    // Before his first over's type is chosen he loosens up as a quick does.
    if (!bowling) {
        animator->Play(fastBowlerWarmUpAnimationStr);
    } else if (IsSpin(bowling->bowlingType)) {
        animator->Play(spinBowlerWarmUpAnimationStr);
    } else {
        animator->Play(IsFast(bowling->bowlingType) ? fastBowlerWarmUpAnimationStr
                                                    : mediumFastBowlerWarmUpAnimationStr);
    }
}

void Bowler::CutSceneBowlerSledgingBatsmanBegin() {
    // The default pose: the origin, at a scale of 1.
    TakePose({});
    animator->Play(bowlerSledingBatsmanAnimationStr);
}

// Both skills must be above 70, so exactly 70 does not count.
bool Bowler::IsAllRounder() const {
    const MatchPlayer profile = GetProfile();
    return profile.battingSkill > kGoodSkill && profile.bowlingSkill > kGoodSkill;
}

bool Bowler::IsPartTimeBowler() const {
    const MatchPlayer profile = GetProfile();
    // Both bounds are excluded. Batting 75 with bowling 55 is a part-timer, with 72 an
    // all-rounder, and with 65 neither.
    return profile.battingSkill > kGoodSkill && profile.bowlingSkill > 50 &&
           profile.bowlingSkill < 60;
}

Ref<Fielder> Bowler::AsFielder() const {
    return node->Get<Fielder>();
}

Ref<Node> Bowler::LookTarget() const {
    return AsFielder()->LookTarget();
}

MatchPlayer Bowler::GetProfile() const {
    return AsFielder()->GetProfile();
}

void Bowler::UpdateProfile(const MatchPlayer& profile) {
    // The controller hears of the new record too, which `SetProfile` leaves out.
    bowlingController->UpdateBowlerProfile(profile);
    AsFielder()->UpdateProfile(profile);
}

Vec3 Bowler::GetBallThrowTarget() const {
    return AsFielder()->GetBallThrowTarget();
}

void Bowler::SetProfile(const MatchPlayer& profile) {
    AsFielder()->SetProfile(profile);
}

void Bowler::SetCricketPlayer(const CricketPlayer& player) {
    AsFielder()->SetCricketPlayer(player);
}

PlayerType Bowler::GetPlayer() const {
    return AsFielder()->GetPlayer();
}

}  // namespace game

/*
 * Takes the bowler through one delivery, from his stance to the ball leaving his hand. SetBowling
 * and UpdatePosition supply the two inputs of ChooseRunUp, which settles the clip, the release
 * time and the mark. Bowl puts him on that mark with the ball in hand and starts ReleaseBall, a
 * routine that reports to the bowling controller twice: early in the run-up and again once the
 * ball is bowled. Ready cancels a pending release and returns him to where he stood at the start.
 */
#include "game/legacy/net_practice/net_practice_bowler.h"

#include "engine/animation/animator.h"
#include "game/batting/ball/ball.h"
#include "game/bowling_fielding/bowling/bowling.h"
#include "game/bowling_fielding/bowling/bowling_side_controller.h"
#include "game/bowling_fielding/fielders/fielder.h"
#include "game/bowling_fielding/ground.h"
#include "game/legacy/net_practice/net_practice_bowling_controller.h"

namespace game {

REGISTER(NetPracticeBowler);

void NetPracticeBowler::Start() {
    initPosition = node->Position();
    initRotation = node->Rotation();
    // A hand already chosen by SetBowling is kept; the right hand is only the default.
    if (!hand) hand = rightHand;
}

void NetPracticeBowler::ChooseRunUp() {
    // Both setters call this, so the first of them finds the other input still empty and leaves
    // the work to the second.
    if (!bowling || !bowlingSideController) return;
    const BowlingType type = bowling->bowlingType;
    const bool right = bowlingSideController->side == BowlingSide::Right;
    // The first profile of the type wins. With no match the clip and release time keep their
    // former values, though the mark below still changes.
    for (const BowlingProfile& profile : bowlingProfiles) {
        if (profile.bowlingType != type) continue;
        bowlingAnimationStr =
            right ? profile.rightSideBowlingAnimationStr : profile.leftSideBowlingAnimationStr;
        ballReleaseTime =
            right ? profile.rightSideBallReleaseTime : profile.leftSideBallReleaseTime;
        break;
    }
    const Ref<Node> marker = bowlingSideController->BowlerPosition(type);
    bowlingPosition = marker->Position();
    bowlingRotation = marker->Rotation();
}

void NetPracticeBowler::UpdatePosition(Ref<BowlingSideController> side) {
    bowlingSideController = side;
    ChooseRunUp();
}

void NetPracticeBowler::SetBowling(Ref<Bowling> value) {
    bowling = value;
    ChooseRunUp();
    hand = IsRightArm(value->bowlingType) ? rightHand : leftHand;
}

void NetPracticeBowler::TakeBall(Ball& ball) {
    ball.Stop();
    ball.RemoveAllDestinations();
    ball.EnableTrail(false);
    ball.EnableBallIndicator(false);
    ground::PutInHand(*ball.node, hand);
}

void NetPracticeBowler::Ready(Ref<Ball> ball) {
    // Stopped before anything else, or a waiting release would let the ball go after he is back in
    // his stance.
    releaseRoutine.Stop();
    node->SetPosition(initPosition);
    node->SetRotation(initRotation);
    TakeBall(*ball);
    animator->speed = 1;
    animator->Play(idleAnimationStr);
}

void NetPracticeBowler::Bowl(Ref<Ball> ball, Vec3 pitch, Ref<CatchPoint> target, bool noBall) {
    node->SetPosition(bowlingPosition);
    node->SetRotation(bowlingRotation);
    // Moved after the mark is set, because SetPosition would wipe out the extra step.
    if (noBall) node->Translate(kForward * noBallForwardDistance);
    TakeBall(*ball);
    releaseRoutine.Stop();
    releaseRoutine = StartRoutine(ReleaseBall(ball, pitch, target, noBall, ballReleaseTime));
}

Routine NetPracticeBowler::ReleaseBall(Ref<Ball> ball, Vec3 pitch, Ref<CatchPoint> target,
                                       bool noBall, float waitTime) {
    // The run-up starts afresh, from the frame after he is put on his mark.
    animator->speed = 1;
    co_await EndOfFrame();

    animator->PlayFrom(bowlingAnimationStr, 0);
    // A release time of 2 seconds gives 2 * 10 / 100 = 0.2 seconds here and 1.8 after the
    // announcement, so announcing does not delay the release.
    const float announce = waitTime * BOWLER_DECIDE_BALL_WAIT_TIME_PERCENTAGE / 100;
    co_await Seconds(announce);

    bowlingController->BowlerDecidedBallPitchAndDirection(ball, pitch, target, noBall,
                                                          bowling->bowlingType);
    co_await Seconds(waitTime - announce);

    // The hand where the clip has it at the release, whatever the length of the last frame.
    animator->Sample(bowlingAnimationStr, waitTime);
    ball->node->SetParent(nullptr);
    ballReleasePoint = ball->node->Position();
    ball->SetPosition(ballReleasePoint);
    ball->EnableTrail(true);
    ball->EnableBallIndicator(true);
    bowling->Bowl(ball, pitch, target);
    // Reported after the ball is bowled, since the controller then reads the ball path to time the
    // keeper.
    bowlingController->BallDelivered(ball, noBall);
}

void NetPracticeBowler::Bowled() {
    animator->CrossFade(bowlerBowledAnimationStr, 0.2f);
}

void NetPracticeBowler::SetProfile(const MatchPlayer& player) {
    if (fielder) fielder->SetProfile(player);
}

}  // namespace game

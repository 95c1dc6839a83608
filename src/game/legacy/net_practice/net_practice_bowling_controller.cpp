/*
 * Gathers the choices of a delivery and hands them to the bowler. With automatic control AutoBowl
 * draws spot, line, no-ball and speed in one go; with manual control each choice is a callback
 * that opens the next, from variation to spot and line to speed, and BowlingSpeed ends the chain.
 * Both ways leave the bowling, pitch, length and target in fields, which are read again when the
 * bowler calls back during his run-up and at the release. Those calls are passed on to the
 * manager, and the second also sets the keeper's catch going.
 */
#include "game/legacy/net_practice/net_practice_bowling_controller.h"

#include "engine/animation/animator.h"
#include "game/batting/ball/ball.h"
#include "game/batting/ball/ball_path.h"
#include "game/batting/ball/ball_waypoint_target.h"
#include "game/bowling_fielding/bowling/ball_length_indicator.h"
#include "game/bowling_fielding/bowling/bowling.h"
#include "game/bowling_fielding/bowling/bowling_side_controller.h"
#include "game/bowling_fielding/bowling/pitch_indicator.h"
#include "game/bowling_fielding/bowling/pitch_target.h"
#include "game/bowling_fielding/keeper/bowling_direction_pointer.h"
#include "game/bowling_fielding/keeper/catch_point.h"
#include "game/bowling_fielding/keeper/new_keeper.h"
#include "game/foundation/util/utility.h"
#include "game/legacy/net_practice/bowling_speed_indicator.h"
#include "game/legacy/net_practice/net_practice_bowler.h"
#include "game/legacy/net_practice/net_practice_manager.h"
#include "game/presentation/cameras/aids/look_at_cameras.h"

namespace game {

REGISTER(NetPracticeBowlingController);

// With the mark at 0.8, a fair ball stops somewhere from 0 to 0.8, and a stop at 0.6 gives the
// ratio 0.6 / 0.8 = 0.75. A no-ball stops between 0.8 and 1 and has the full ratio of 1. A mark of
// zero also gives 1, which avoids dividing by it.
NetPracticeBowlingController::AutoSpeed NetPracticeBowlingController::DrawAutoSpeed(
    bool noBall, float noBallValue) {
    if (noBall) return {Random().Range(noBallValue, 1.0f), 1};
    const float stop = Random().Range(0.0f, noBallValue);
    return {stop, noBallValue > 0 ? stop / noBallValue : 1};
}

void NetPracticeBowlingController::Start() {
    ballPitchIndicator->Enable(false);
    // All eight are initialized up front, because a later profile can switch the bowler to another
    // of them.
    for (const Ref<Bowling>& bowling :
         {leftArmFastBowling, rightArmFastBowling, leftArmMediumFastBowling,
          rightArmMediumFastBowling, leftArmLegSpinBowling, rightArmLegSpinBowling,
          leftArmOffSpinBowling, rightArmOffSpinBowling})
        bowling->Initialize();
}

Ref<Bowling> NetPracticeBowlingController::BowlingFor(BowlingType type) const {
    using enum BowlingType;
    switch (type) {
        case RightArmFast: return rightArmFastBowling;
        case RightArmMediumFast: return rightArmMediumFastBowling;
        case LeftArmFast: return leftArmFastBowling;
        case LeftArmMediumFast: return leftArmMediumFastBowling;
        case RightArmOffSpin: return rightArmOffSpinBowling;
        case RightArmLegSpin: return rightArmLegSpinBowling;
        case LeftArmOffSpin: return leftArmOffSpinBowling;
        case LeftArmLegSpin: return leftArmLegSpinBowling;
    }
    // A type without a case ends here with null, which the bowler's SetBowling would dereference,
    // so a new bowling type needs its own case.
    return nullptr;
}

Ref<BowlingSideController> NetPracticeBowlingController::Side(BowlingSide side) const {
    return side == BowlingSide::Right ? rightSideBowling : leftSideBowling;
}

// The side is applied first and stands even if the rest of the profile is not recognized. Any side
// other than LEFT counts as right, while the arm must be exactly LEFT or RIGHT. An unknown arm or
// style leaves the bowler with the bowling he had. For example, the arm RIGHT with LEG_SPIN
// selects RightArmLegSpin.
void NetPracticeBowlingController::SetBowlerProfile(
    const NetPracticePlayerSelector::Bowler& profile) {
    using Selector = NetPracticePlayerSelector;
    BowlingSideChanged(profile.bowlingSide == Selector::LEFT ? BowlingSide::Left
                                                             : BowlingSide::Right);
    const bool left = profile.bowlingType == Selector::LEFT;
    if (!left && profile.bowlingType != Selector::RIGHT) return;
    const std::string& style = profile.bowlingStyle;
    using enum BowlingType;
    std::optional<BowlingType> type;
    if (style == Selector::FAST) type = left ? LeftArmFast : RightArmFast;
    if (style == Selector::MEDIUM_FAST) type = left ? LeftArmMediumFast : RightArmMediumFast;
    if (style == Selector::LEG_SPIN) type = left ? LeftArmLegSpin : RightArmLegSpin;
    if (style == Selector::OFF_SPIN) type = left ? LeftArmOffSpin : RightArmOffSpin;
    if (type) bowler->SetBowling(BowlingFor(*type));
}

BowlingType NetPracticeBowlingController::CurrentBowlingType() const {
    // The bowler must have been given a bowling before this is asked.
    return bowler->GetBowling()->bowlingType;
}

void NetPracticeBowlingController::SwitchSide() {
    BowlingSideChanged(side == BowlingSide::Left ? BowlingSide::Right : BowlingSide::Left);
}

void NetPracticeBowlingController::BowlingSideChanged(BowlingSide chosenSide) {
    // Other values change nothing, so the stored side is one of these two and the code below can
    // treat "not left" as right.
    if (chosenSide != BowlingSide::Left && chosenSide != BowlingSide::Right) return;
    side = chosenSide;
    const Ref<BowlingSideController> chosen = Side(chosenSide);
    // The marker of the other side is the one to tap.
    chosen->Enable(false);
    Side(chosenSide == BowlingSide::Left ? BowlingSide::Right : BowlingSide::Left)->Enable(true);
    // Indicator, pointer and bowler change sides together; otherwise the line would be worked out
    // from a release point on the side he no longer runs in from.
    ballPitchIndicator->SetBowlingSide(chosen);
    bowlingDirectionPointer->SetBallReleasePoint(chosen->BallReleasePoint());
    bowler->UpdatePosition(chosen);
}

void NetPracticeBowlingController::Ready() {
    bowler->Ready(ball);
    if (keeperAnimator) keeperAnimator->CrossFade(keeperReadyAnimationStr, 0.2f);
}

void NetPracticeBowlingController::StartBowling() {
    // Stays on through the choices and the run-up, until BallDelivered turns it off.
    bowlerFocusCam->Enable(true);
    if (controlType == ControlType::Manual) {
        StartManualBowling();
    } else {
        AutoBowl();
    }
}

void NetPracticeBowlingController::AutoBowl() {
    // The user's row of variations, left from bowling before, belongs to another bowler.
    bowlingOptionSelector->Reset();
    bowlingOptionSelector->ShowBowlingOptionSelector(false);
    ballPitchIndicator->Enable(true);
    ballPitchIndicator->ResetPitch();
    ballPitchIndicator->AutoSelectLocation(true);
    // Remembered for the whole delivery: the speed is set on it now, and BallDelivered takes the
    // keeper's path from it later.
    lastBowling = bowler->GetBowling();
    const Ref<PitchTarget> pitchTarget = lastBowling->GetRandomPitchTarget();
    pitch = pitchTarget->Pitch();
    // The length comes before the catch point, which is looked up from spot, length and line
    // together.
    ballLength = ballLengthIndicator->GetBallLength(pitch, IsSpinBowling(lastBowling->bowlingType));
    // A target without directions is bowled straight, so no draw is made from an empty list.
    const BowlingDirection line = pitchTarget->directions.empty()
                                      ? BowlingDirection::Straight
                                      : pitchTarget->GetRandomDirection();
    target = bowlingDirectionPointer->GetCatchPoint(pitch, ballLength, line);
    ballPitchIndicator->SetLocation(pitch);

    // The chance is drawn only for a bowling that allows no-balls.
    const bool noBall =
        lastBowling->noBall && Utility::Probablity(0, lastBowling->noBallProbablity);
    // The draw has two uses: the ratio goes to the bowling as its speed, the stop value to the
    // meter as the place where it halts. In the example of 0.6 under a mark of 0.8, the meter
    // shows 0.6 while the bowling gets 0.75.
    const AutoSpeed drawn = DrawAutoSpeed(noBall, speedIndicator->NoBallValue());
    speedIndicator->Show(true);
    lastBowling->SetSpeedRatio(drawn.ratio);
    speedIndicator->SetAutoMeter(drawn.stopValue);
    bowler->Bowl(ball, pitch, target, noBall);
}

void NetPracticeBowlingController::StartManualBowling() {
    speedIndicator->Show(false);
    if (timingBar) timingBar->SetActive(false);
    lastBowling = bowler->GetBowling();
    bowlingOptionSelector->Reset();
    bowlingOptionSelector->AddOptions(lastBowling->GetBowlingOptions());
    // The callback checks its reference before use, so a choice that arrives after the controller
    // is gone does nothing. The callbacks for the pitch and the speed follow the same pattern.
    bowlingOptionSelector->RegisterCallback([controller = Ref(this)](Option option) {
        if (controller) controller->BowlingOptionSelected(option);
    });
    bowlingOptionSelector->ShowBowlingOptionSelector(true);
}

void NetPracticeBowlingController::BowlingOptionSelected(Option option) {
    // Selected before the pitch indicator opens, because that step asks this same bowling for its
    // directions.
    lastBowling->SelectBowlingOption(option);
    bowlingOptionSelector->ShowBowlingOptionSelector(false);
    ShowBallPitchIndicator();
}

void NetPracticeBowlingController::ShowBallPitchIndicator() {
    ballPitchIndicator->SetManualBowlingDirections(lastBowling->GetDirections());
    ballPitchIndicator->Enable(true);
    ballPitchIndicator->ResetPitch();
    // False leaves the spot to the user, where AutoBowl passes true; the chain then waits for the
    // callback below.
    ballPitchIndicator->AutoSelectLocation(false);
    ballPitchIndicator->SetPitchSelectedCallback(
        [controller = Ref(this)](Vec3 point, BowlingDirection direction) {
            if (controller) controller->ManualBowlingPitchAndDirectionSelected(point, direction);
        });
}

// Keeps the order of AutoBowl, length first and then catch point. Nothing is bowled yet: the meter
// starts last, and its callback brings the ratio and whether it was a no-ball.
void NetPracticeBowlingController::ManualBowlingPitchAndDirectionSelected(
    Vec3 pitchPoint, BowlingDirection direction) {
    pitch = pitchPoint;
    ballLength = ballLengthIndicator->GetBallLength(pitch, IsSpinBowling(lastBowling->bowlingType));
    target = bowlingDirectionPointer->GetCatchPoint(pitch, ballLength, direction);
    speedIndicator->Show(true);
    speedIndicator->StartManualMeter([controller = Ref(this)](float ratio, bool noBall) {
        if (controller) controller->BowlingSpeed(ratio, noBall);
    });
}

// The ratio is set before the bowler starts, and the pitch and target are those stored by the
// previous step.
void NetPracticeBowlingController::BowlingSpeed(float ratio, bool noBall) {
    lastBowling->SetSpeedRatio(ratio);
    bowler->Bowl(ball, pitch, target, noBall);
}

// Called by the bowler early in his run-up. The length is taken from the field, since he does not
// carry it, and the no-ball flag is dropped here because the manager gets it with BallDelivered.
void NetPracticeBowlingController::BowlerDecidedBallPitchAndDirection(Ref<Ball> delivered,
                                                                      Vec3 pitchPoint,
                                                                      Ref<CatchPoint> catchPoint,
                                                                      bool, BowlingType type) {
    ballPitchIndicator->FixPitchLocation();
    npManager->BowlerDecidedBallPitchAndDirection(delivered, pitchPoint, catchPoint, ballLength,
                                                  type);
}

void NetPracticeBowlingController::BallDelivered(Ref<Ball> delivered, bool noBall) {
    speedIndicator->Show(false);
    npManager->BallDelivered(delivered, noBall);
    bowlerFocusCam->Enable(false);
    // His take, timed for the ball's arrival in his gloves at the end of the delivery's path.
    if (!keeper || !target || !lastBowling) return;
    const auto& legs = lastBowling->GetBallPath()->GetWaypointTargets();
    // An empty path has no last leg to take, so the keeper is then not sent for the ball.
    if (!legs.empty()) keeper->CatchBall(*legs.back(), target);
}

// The pitch marker, shown since the spot was chosen, is hidden only now, so it stays visible while
// the ball is on its way.
void NetPracticeBowlingController::BallFaced() {
    ballPitchIndicator->Enable(false);
}

void NetPracticeBowlingController::Bowled() {
    bowler->Bowled();
}

}  // namespace game

/*
 * Turns a delivery into one stroke in stages: after a pause, the quota and the score give the runs
 * wanted, these give an angle and a loft, and a routine then steps into line and waits for the
 * moment to hit. Calls about the fielding start, stop or reverse runs apart from that.
 * MIN_PLAYABLE_ANGLE and curTargetRun carry decisions from stage to stage. SetPredictedRuns has to
 * deal the quota beforehand, as it notes the score from which that is counted.
 */
#include "game/batting/ai/ai_batsman.h"

#include "engine/ui/label.h"
#include "game/batting/ai/ai_batting_controller.h"
#include "game/batting/ball/ball.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/batsman/hit_trigger.h"
#include "game/batting/controller/batting_controller.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/foundation/util/utility.h"
#include "game/match/score/score_controller.h"
#include "game/match/stumps/stump_controller.h"

namespace game {
namespace {

// Angles between two lines end at 180, so as a threshold this keeps him where he is.
constexpr float kThinkingSeconds = 1, kNeverStep = 180;

bool IsPitchedUp(BallLength length) {
    return length == BallLength::Yorker || length == BallLength::Full;
}

float WholeAngle(int from, int to) {
    return static_cast<float>(Random().Range(from, to));
}

}  // namespace

REGISTER(AIBatsman);

bool AIBatsman::IsPlaying() const {
    return enableAutoPlay && batsman->IsStriker();
}

void AIBatsman::SetPredictedRuns(PredictionResult::Runs quota) {
    const Score::BatsmanScore& card =
        battingController->scoreController->GetBatsmanScore(batsman->id);
    predictedRuns = std::move(quota);
    // The quota counts from here: 20 runs dealt at a score of 15 are used up at 35.
    expectedScore = previousTakenScore = card.runs;
    previousConsumedBalls = card.balls;
}

void AIBatsman::Reset() {
    quotaExpired = false;
    running.Stop();
    shooting.Stop();
}

void AIBatsman::BowlerDecidedBallPitchAndDirection(Ref<Ball> delivered, Vec3 pitch, Vec3 target,
                                                   BallLength ballLength, bool freeHit) {
    if (!IsPlaying() || !battingController->stumpController->IsRightBall(pitch, target)) return;
    ball = delivered;
    const Delivery delivery{pitch, target, ballLength};
    // Set before the delayed call, as PlayShot replaces it when he is to edge the ball.
    MIN_PLAYABLE_ANGLE = LeastAngleToStep(delivery);
    // Captures copies, because the call outlives these arguments. WantedRuns must run just once
    // for a ball, since it raises expectedScore.
    Utility::InvokeLater(
        this, [this, delivery, freeHit] { PlayShot(delivery, WantedRuns(delivery, freeHit)); },
        kThinkingSeconds);
}

float AIBatsman::LeastAngleToStep(const Delivery& delivery) const {
    if (delivery.length >= BallLength::Short) return WholeAngle(0, 10);
    const bool isStraight =
        battingController->stumpController->IsStumpBall(delivery.target, MidStumpPosition) ||
        std::abs(delivery.pitch.x) < 2;
    return isStraight && delivery.length != BallLength::UnKnown ? 0 : WholeAngle(15, 60);
}

int AIBatsman::WantedRuns(const Delivery& delivery, bool freeHit) {
    const Score::BatsmanScore& card =
        battingController->scoreController->GetBatsmanScore(batsman->id);
    const bool canEdge = StumpController::IsNickBall(delivery.target, batsman->isLeftHand);
    const bool quotaUsed = card.runs >= predictedRuns.totalRuns + previousTakenScore ||
                           card.balls >= predictedRuns.totalBalls + previousConsumedBalls;
    if (quotaUsed) {
        // A negative answer means that he is due to get out; otherwise he looks for a single from
        // this ball.
        quotaExpired = battingController->aiBattingController->QuotaComplete() < 0;
        if (!quotaExpired) return 1;
        ShowPlan("OUT");
        return canEdge && Random().Range(0, 100) < 60 ? kEdge : Random().Range(2, 5);
    }

    // Taken before `next` is added, or that would count twice. With 12 expected, 10 scored and 4
    // next he wants 6; with 14 scored and 1 next he wants -1, which PlayableRuns turns into 0. A
    // free hit leaves the plan untouched.
    const int catchUp = freeHit ? 0 : expectedScore - card.runs;
    const int next = freeHit ? 6 : predictedRuns.NextRun();
    if (!freeHit) expectedScore += next;
    ShowPlan(fmt::format("{}+({})", next, catchUp));
    const BowlingController& bowling = *battingController->bowlingController;
    const bool findsEdge =
        bowling.IsAttackBall() &&
        bowling.bowlingDiffType != BowlingDifficultyType::WicketBall_OF_LegsideCatch;
    return canEdge && findsEdge && !battingController->IsMultiplayerMode() ? kEdge : next + catchUp;
}

void AIBatsman::ShowPlan(std::string text) const {
    if (testBatsmanCurRun) testBatsmanCurRun->SetText(std::move(text));
}

int AIBatsman::PlayableRuns(int wanted) {
    return wanted >= 5 ? 6 : wanted == 3 ? 2 : std::max(wanted, 0);
}

void AIBatsman::PlayShot(Delivery delivery, int targetRuns) {
    const BattingController& side = *battingController;
    // kEdge is negative, so it skips the run rate test and ends as a target of 0: he plays for
    // nothing and does not step into line.
    if (targetRuns == kEdge) MIN_PLAYABLE_ANGLE = kNeverStep;
    if (targetRuns > 2 &&
        side.GetCurrentRunRate() >= side.aiBattingController->GetAIPredictedRunRate())
        targetRuns = Random().Range(0, 3);
    // In a chase, the fewer balls are left, the likelier he plays for nothing.
    curTargetRun = side.IsChasing() && side.GetBallsRemaning() < Random().Range(0, 4)
                       ? 0
                       : PlayableRuns(targetRuns);

    const Vec3 reference = side.IsSpinBowling() ? delivery.target : delivery.pitch;
    Aim aim = AimFor(delivery.length, reference.x);
    // The order matters: the answer to a tough ball may name its stroke, otherwise angle and loft
    // find one, and a defence fills in when they find none.
    AnswerToughBall(aim, delivery.length);
    if (aim.playType == PlayType::None)
        aim.playType = side.GetPlayType(aim.angle, aim.isLoft, batsman->isLeftHand);
    if (aim.playType == PlayType::None) aim.playType = shot_table::DefenceFor(delivery.length);
    StartShot(aim.playType, aim.angle, reference, delivery.target);
}

AIBatsman::Aim AIBatsman::AimFor(BallLength length, float x) const {
    Aim aim;
    if (curTargetRun != 0) {
        aim.angle = shot_table::RandomAngle(x >= 0, length, x);
    } else if (length != BallLength::Yorker && length != BallLength::VeryShort) {
        aim.angle = x < 0 ? WholeAngle(180, 350) : WholeAngle(40, 180);
    }
    // The higher the number, the likelier the loft: 5 lofts about half the time and 0 never does.
    const int loftsInTen = curTargetRun == 6   ? 10
                           : curTargetRun == 4 ? 5
                           : curTargetRun == 2 ? 0
                                               : 4;
    aim.isLoft = Random().Range(0, 10) < loftsInTen;
    return aim;
}

void AIBatsman::AnswerToughBall(Aim& aim, BallLength length) const {
    const BattingController& side = *battingController;
    const bool isLeftHand = batsman->isLeftHand;
    if (IsPitchedUp(length) && std::abs(side.GetPitchTargetPos().x) < 0.5f) {
        aim = {MirroredFor(isLeftHand, 140), true};
    } else if (side.IsSpinBowling() && length == BallLength::Good && side.GetBouncersCount() >= 3) {
        aim = {MirroredFor(isLeftHand, 170), true,
               isLeftHand ? PlayType::Loft_DownTheTrackOff : PlayType::Loft_DownTheTrackOn};
    }
    // Comes last to override angle and loft, but keeps a stroke named above.
    if (side.IsPunishableBouncer()) aim = {100, true, aim.playType};
}

void AIBatsman::StartShot(PlayType playType, float angle, Vec3 pitch, Vec3 target) {
    shooting.Stop();
    // Shoot uses this property without asking again, so it must be checked here.
    if (batsman->GetPlayProperty(playType))
        shooting = StartRoutine(Shoot(playType, angle, pitch, target));
}

Routine AIBatsman::Shoot(PlayType playType, float angle, Vec3 pitch, Vec3 target) {
    const Ref<Node> grabPoint = batsman->GetPlayProperty(playType)->hitTrigger->GrabPoint();
    co_await StepIntoLine(grabPoint, pitch, target);
    // A long frame may carry the ball right through the perfect moment.
    co_await Until([&] { return batsman->GetActionTime(grabPoint, ball) >= ActionTime::Perfect; });
    // The wait also ends once the ball is past, and then he makes no stroke.
    if (batsman->GetActionTime(grabPoint, ball) != ActionTime::TooLate)
        batsman->PlayShot(playType, angle);
    running.Stop();
}

Routine AIBatsman::StepIntoLine(Ref<Node> grabPoint, Vec3 pitch, Vec3 target) {
    const bool pitchesInFront = Utility::IsFront(pitch, grabPoint);
    // The line starts at the pitch while that is in front of the bat, and otherwise at the target.
    // The angle between it and the way to the grab point tells how far off the bat is.
    const Vec3 from = pitchesInFront ? pitch : target,
               line = pitchesInFront ? target - pitch : pitch - target;
    const auto offLine = [&](float step) {
        return math::Angle(line, grabPoint->Position() + grabPoint->Right() * step - from);
    };
    float angle = offLine(0);
    // He stays when near enough, or when a step to neither side would bring him closer.
    if (angle < MIN_PLAYABLE_ANGLE || (offLine(-1) >= angle && offLine(1) >= angle)) co_return;

    batsman->Move(SwipeTouch::Begin);
    batsman->Move(offLine(-1) < angle ? SwipeTouch::Right : SwipeTouch::Left);
    // Goes on while each frame brings the bat closer and stops at the first that does not: through
    // 12, 8, 5 and 6 degrees, he stops at 6.
    do {
        angle = offLine(0);
        co_await NextFrame();
    } while (offLine(0) < angle);
    batsman->Move(SwipeTouch::End);
}

bool AIBatsman::CanTakeRun() const {
    return battingController->lastStrikeResult != StrikeResult::bp_bodyhit;
}

void AIBatsman::MakeRuns(int count) {
    running.Stop();
    running = StartRoutine(MakeRun(count));
}

void AIBatsman::BallMissedByFielder() {
    if (IsPlaying()) MakeRuns(1);
}

Routine AIBatsman::MakeRun(int count) {
    co_await Seconds(kThinkingSeconds);
    // `count` is the total to reach, not an addition: 2 with 1 already made asks for one more.
    while (CanTakeRun() && battingController->runsMade < count) {
        battingController->Run();
        co_await NextFrame();
    }
}

Routine AIBatsman::TurnBack() {
    co_await Seconds(kThinkingSeconds);
    co_await Until([this] { return battingController->CanCancelRun(); });
    battingController->CancelRun();
}

void AIBatsman::BallCaughtByFielder(NodeOf fielder) {
    if (!IsPlaying()) return;
    running.Stop();
    const StumpController& stumps = *battingController->stumpController;
    Vec3 ahead = stumps.upperStump->Position(), behind = stumps.lowerStump->Position();
    if (batsman->targetStump == StumpLocation::Lower) std::swap(ahead, behind);
    const auto threatens = [&](Vec3 end) {
        // Both sides are squares: 70000 stands for a distance of about 265.
        return math::SquaredLength(fielder->Position() - end) <= BALL_STUMP_SQR_RANGE;
    };
    if (batsman->currentState == Batsman::State::Run && (threatens(ahead) || threatens(behind)) &&
        batsman->SqrDistanceTo(ahead) > batsman->SqrDistanceTo(behind))
        running = StartRoutine(TurnBack());
}

}  // namespace game

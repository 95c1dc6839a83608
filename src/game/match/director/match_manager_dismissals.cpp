/*
 * Rules on a ball that meets the stumps, a fielder beside them or the batsman's body, and hands
 * the verdict to RecordAndGoOn as a delay and a list of results. StumpHit uses the state before
 * the hit to tell a bowled ball from a run-out. A wicket is placed in pendingAction before its
 * result is recorded, and the score changes when that action runs. BookExtra pays for no-balls and
 * wides.
 */
#include "game/match/director/match_manager.h"

#include "game/batting/ball/ball.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/bowling_fielding/fielders/fielder.h"
#include "game/match/stumps/stump_controller.h"
#include "game/offline_modes/world_cup/match_vault.h"
#include "game/presentation/audio/sound_manager.h"
#include "game/presentation/cameras/camera_manager.h"
#include "game/presentation/cameras/tracking/fielder_camera_controller.h"

namespace game {

namespace {

/// Squared. A batsman this far inside his crease is too safe for an appeal.
constexpr float kSafelyHome = 200;
constexpr int kReplayRequestPercent = 50;

// Seconds until the next ball.
constexpr float kAfterDecision = 1, kAfterNearMiss = 2, kAfterBowled = 3, kAfterHurt = 5;

}  // namespace

bool MatchManager::IsNoBall() const {
    return ballType == BallType::NoBall || ballType == BallType::NoBallFreeHit;
}

void MatchManager::BookExtra(RunType runType) {
    scoreController->AddBalls(-1);
    scoreController->AddRuns(1, runType);
}

// Changes the score at once, so the umpiring methods wrap it in pendingAction instead of calling
// it directly. Only a run-out takes back a secured run.
Score::BatsmanScore MatchManager::Wicket(int batsmanId, WicketType wicketType) {
    // The run that he did not complete.
    if (wicketType == WicketType::RunOut) scoreController->AddRuns(-1, RunType::Secured);
    fielderController->WicketCelebrate();
    fielderController->StopFielding();
    return scoreController->BatsmanOut(batsmanId, fieldersInvolved, wicketType);
}

void MatchManager::StumpHit(Ref<Stump> stump, Ref<Ball> hitBy) {
    if (IsBallDecided()) return;
    // Both flags must be read before SetCurrentState overwrites the state. In BallDelivered the
    // ball has met no bat, in BallPlayed it came off one, and any other state is taken as a
    // fielder's throw.
    const bool untouched = state == State::BallDelivered;
    const bool thrown = !untouched && state != State::BallPlayed;
    SetCurrentState(State::StumpHit);
    fielderController->CancelOverThrowCheck();
    cameraManager->fielderCamera->BallHitStump(hitBy->node->Position());

    const bool isSpin = IsSpin(bowlingController->GetBowlingType());
    const StumpHitType byDelivery = isSpin ? StumpHitType::SlowBall : StumpHitType::FastBall;
    stump->PlayStumpHitType(untouched ? byDelivery : StumpHitType::CloseHit);
    if (gameStatus == GameStatus::GameEnded) return;
    fielderController->StumpHit();
    battingController->StumpHit();

    // A no-ball that hits the stumps straight from the bowler, or with the batsman in his ground
    // at that end, ends the ball here. Otherwise the extra is booked before the run-out is judged.
    if (IsNoBall()) {
        if (untouched || battingController->BatsmanInsideCrease(stump->Location()))
            return RecordAndGoOn(0, {BallResult::NoBall});
        BookExtra(RunType::NoBall);
    }
    soundManager->PlaySound(SoundManager::SoundType::StumpHit, true, false);
    if (thrown) {
        CheckRunOut(stump);
    } else {
        StumpsBrokenByDelivery(stump->Location());
    }
}

void MatchManager::StumpsBrokenByDelivery(StumpLocation location) {
    const bool isBowled = !freeHit && location == StumpLocation::Upper;
    // The World Cup card gets an entry of no runs whether or not the wicket fell, while the online
    // score is touched only when the batsman is bowled.
    pendingAction = [this, isBowled] {
        if (IsWorldCupMode())
            MatchVault::Current().scoreCard->AddScoreForSecondInnings(0, isBowled);
        if (IsOnlineMode() && isBowled) Wicket(scoreController->Striker().id, WicketType::Bowled);
    };
    if (!isBowled)
        return RecordAndGoOn(kAfterNearMiss,
                             {freeHit ? BallResult::BatsmanMissed : BallResult::None});
    soundManager->PlayWicketSound();
    AnimateHud(true, scoreController->BallsCompletePerOver());
    RecordAndGoOn(kAfterBowled, {BallResult::Wicket_Bowled});
}

// Ends as a near miss, as a decision after 1 second, or in an early return that records nothing
// because a replay is to settle the call.
void MatchManager::CheckRunOut(Ref<Stump> stump) {
    if (ballJustReachedBoundary) return;
    const StumpLocation end = stump->Location();
    const bool inside = battingController->BatsmanInsideCrease(end);
    // The limit is squared, so 200 is about 14 units. A batsman inside at 250 is plainly home and
    // makes a near miss; at 150 the call is close and goes on.
    const bool isClose = battingController->BatsmanCreaseDistance(end) < kSafelyHome;

    const bool noRunAtBowlersEnd = end == StumpLocation::Lower && !battingController->isRunMade;
    if (noRunAtBowlersEnd || (inside && !isClose))
        return RecordAndGoOn(kAfterNearMiss, {BallResult::Attempt_StumpHit});
    // The older modes settle half of the close calls with a replay.
    if (Random().Range(0, 100) < kReplayRequestPercent && isClose && !IsMultiplayerMode()) return;

    if (!inside) {
        // The id is looked up when the stumps break and copied into the action, so a later change
        // of ends cannot put the wrong batsman out.
        pendingAction = [this, id = battingController->GetBatsman(end)->GetProfile().id] {
            Wicket(scoreController->score.GetBattingTeamPlayer(id).id, WicketType::RunOut);
        };
    }
    std::vector results{inside ? BallResult::Attempt_StumpHit : BallResult::Wicket_StumpHit};
    // Its extra run was booked when the stumps broke.
    if (IsNoBall()) results.insert(results.begin(), BallResult::NoBall);
    RecordAndGoOn(kAfterDecision, results);
}

// What follows is the umpiring of the older modes; a live match does not come here.

bool MatchManager::IsWideBall(bool isLefthand) const {
    constexpr float kOffSideLimit = 11, kLegStump = 2.5f, kBehindLegs = 1;
    if (!stumpController->IsBallDetectedByCollider()) return false;
    const float legSide = isLefthand ? -1 : 1;
    // Mirrored for a left-hander, so positive x is the leg side for both: his raw 11.5 becomes
    // -11.5, past the off-side limit.
    const float x = stumpController->GetWideDetectorCollisionPos().x * legSide;
    const float strikerX = battingController->striker->node->Position().x * legSide;
    // On the leg side both tests must hold. With the striker at 2, a ball at 2.8 clears the 2.5
    // line but not the 3 behind his legs and is no wide; at 3.2 it is one.
    return x < -kOffSideLimit || (x > kLegStump && x > strikerX + kBehindLegs);
}

void MatchManager::FielderCheckStumpHit(Ref<Fielder> fielder, Ref<Ball> held, bool noball) {
    battingController->BallReachedGaurd();
    fielder->CheckRunOut(held);
    const bool isSafe =
        (fielder->IsKeeper() && battingController->BatsmanInsideCrease(StumpLocation::Upper)) ||
        (fielder->IsBowler() && battingController->BatsmanInsideCrease(StumpLocation::Lower));
    if (!isSafe) return;

    const bool unplayed = !HasEntered({State::BallPlayed}), ran = battingController->isRunMade;
    const bool isWide = unplayed && IsWideBall(battingController->striker->isLeftHand);
    // A no-ball takes precedence over a wide. If the batsmen ran on a wide, the result is Byes but
    // the extra is still booked as a wide.
    if (noball || isWide) {
        fielderController->StopFielding();
        RecordAndGoOn(kAfterDecision, {noball ? BallResult::NoBall
                                       : ran  ? BallResult::Byes
                                              : BallResult::Wide});
        BookExtra(noball ? RunType::NoBall : RunType::Wide);
    } else if (unplayed && ran) {
        RecordAndGoOn(kAfterDecision, {BallResult::Byes});
    } else {
        RecordAndGoOn(kAfterNearMiss, {BallResult::None});
    }
}

void MatchManager::FielderThrowBallToStump(Ref<Fielder> fielder, Ref<Ball> thrown,
                                           bool enableOverthrow) {
    if (ballJustReachedBoundary) return;
    const bool atBowlersEnd =
        battingController->GetRunOutTargetStump(fielder) == StumpLocation::Lower;
    const Vec3 target = atBowlersEnd
                            ? stumpController->GetLowerStumpTarget(fielder, enableOverthrow)
                            : stumpController->GetUpperStumpTarget(fielder, enableOverthrow);
    fielder->ThrowToTarget(target, thrown);
    fielderController->HandleOverThrow(target, fielder, thrown);
    battingController->BallThrownToStump();
}

void MatchManager::BatsmanHurt(BodyPart bodyPart) {
    SetCurrentState(State::LBW_BodyHit);
    BallFaced(true);
    const BallResult hurt =
        bodyPart == BodyPart::Head ? BallResult::BatsmanHurt_Head : BallResult::BatsmanHurt_Body;
    if (!IsNoBall()) return RecordAndGoOn(kAfterHurt, {hurt});
    RecordAndGoOn(kAfterNearMiss, {hurt, BallResult::NoBall});
    BookExtra(RunType::NoBall);
}

void MatchManager::BatsmanLegHitByBall(int batsmanId, Ref<Ball> hit) {
    std::vector results{BallResult::HitPads};
    float delay = kAfterNearMiss;
    if (freeHit) {
        if (IsNoBall()) results.push_back(BallResult::NoBall);
    } else {
        SetCurrentState(State::LBW_BodyHit);
        // A passed first check shortens the wait from 2 seconds to 1 even if the batsman survives.
        // He is out only when both checks pass on a ball that is not a no-ball, and LBW then
        // replaces HitPads.
        if (!IsMultiplayerMode() && stumpController->IsPosibilyLBW(hit, false)) {
            delay = kAfterDecision;
            if (!IsNoBall() && stumpController->IsPosibilyLBW(hit, true)) {
                results = {BallResult::LBW};
                pendingAction = [this, batsmanId] { Wicket(batsmanId, WicketType::LBW); };
            }
        }
    }
    RecordAndGoOn(delay, results);
    if (IsNoBall()) BookExtra(RunType::NoBall);
}

}  // namespace game

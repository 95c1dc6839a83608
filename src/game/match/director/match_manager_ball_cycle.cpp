/*
 * Follows one delivery from the bowler's aim to its recorded result. BallDelivered and BallPlayed
 * pass the event on to both sides, the stumps and the cameras; then a boundary, a hit on the body,
 * the keeper's take or the fielders' return ends the ball. These endings book the score and go
 * through RecordAndGoOn, which waits a moment, books a pending dismissal and begins the next ball.
 * Each step enters its state first, and IsBallDecided reads that history so that a later event
 * cannot end the same ball again.
 */
#include "game/match/director/match_manager.h"

#include <array>

#include "game/batting/ball/ball.h"
#include "game/batting/ball/ball_path.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"
#include "game/batting/input/batting_joystick_pad.h"
#include "game/batting/outcome/strike_result.h"
#include "game/bowling_fielding/bowling/bowler.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/bowling_fielding/fielders/fielder.h"
#include "game/bowling_fielding/fielding/fielding_manager.h"
#include "game/bowling_fielding/keeper/catch_point.h"
#include "game/foundation/util/find.h"
#include "game/match/stumps/stump_controller.h"
#include "game/multiplayer/match/multiplayer_game_manager.h"
#include "game/offline_modes/world_cup/match_vault.h"
#include "game/presentation/audio/sound_manager.h"
#include "game/presentation/cameras/camera_manager.h"
#include "game/presentation/cameras/tracking/fielder_camera_controller.h"
#include "game/presentation/commentary/commentary_manager.h"
#include "game/presentation/stadium/stadium_manager.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

namespace {

using PathType = BallpathType;
using SoundType = SoundManager::SoundType;

/// How far down the leg side a delivery may be aimed.
constexpr float kLegSideLimit = 3;
/// Where the bowler gets out of the stroke's way.
constexpr float kAsideX = 27, kAsideZ = -100;
constexpr int kBotFieldingCardPercent = 20;

// Seconds.
constexpr float kQuickCameraCut = 0.01f, kCameraCut = 0.3f, kUnplayedCameraCut = 2;
/// Lets the close-up of a special shot see its follow-through.
constexpr float kSpecialShotCameraCut = 0.6f;
constexpr float kBoundaryCommentDelay = 2;
// How long each kind of ending waits before the next ball begins; RecordAndGoOn takes these.
constexpr float kAfterReturn = 0.25f, kAfterKeeper = 0.5f, kAfterBoundary = 1, kAfterBodyHit = 5;

void Comment(CommentTypes type, float delay = 0) {
    CommentaryManager::Instance->PlayComment(type, delay);
}

// BallPlayed sets this from the ball's path, so whatever depends on it has to run after that.
PathType CurrentPathType() {
    return FieldingManager::_instance->_currBallPathType;
}

// Callers pass 0 as well, for a body hit or the keeper's take, so that a ball without runs still
// reaches the card.
void AddWorldCupBall(int runs) {
    MatchVault::Current().scoreCard->AddScoreForSecondInnings(runs, false);
}

// More than a lookup: a catch also switches the doubled runs off, so call it once for a ball. A
// dropped catch takes its runs from the fielding manager, and a path not listed gives 0.
int RunsOfFieldedBall(const BattingController& batting) {
    switch (CurrentPathType()) {
        case PathType::Single: return 1;
        case PathType::Double: return 2;
        case PathType::Triple: return 3;
        case PathType::Four: return 4;
        case PathType::Sixer: return 6;
        case PathType::CatchDrop: return FieldingManager::_instance->RunsAfterCatchDrop;
        case PathType::BowlerCatch:
        case PathType::FielderCatch:
            DataBankManager::Instance()->Disable2XRuns();
            return batting.battingJoystickController->GetOutValue();
        default: return 0;
    }
}

}  // namespace

void MatchManager::BowlerDecidedBallPitchAndDirection(Ref<Ball> delivered, Vec3 pitch,
                                                      Ref<CatchPoint> target, BallLength length,
                                                      BowlingType bowlingType) {
    // Only the leg side is limited, and it lies on opposite sides for the two hands. For a
    // right-hander an x of 4.2 becomes 3 while -5 stays; for a left-hander -4.2 becomes -3 while 5
    // stays.
    Vec3 end = target->node->Position();
    end.x = battingController->striker->isLeftHand ? std::max(end.x, -kLegSideLimit)
                                                   : std::min(end.x, kLegSideLimit);
    battingController->BowlerDecidedBallPitchAndDirection(delivered, pitch, end, length,
                                                          bowlingType, freeHit);
}

void MatchManager::BowlerSideChanged(BowlingSide side) {
    battingController->BowlerSideChanged(side);
}

// A no-ball turns the free hit on, but a good ball does not turn it off here. Online, the ball is
// counted at its release, so the HUD and the results recorded later work with a count that
// includes it.
void MatchManager::BallDelivered(Ref<Ball> delivered, bool noball, Ref<Bowling> bowling) {
    ballType = noball ? BallType::NoBallFreeHit : BallType::GoodBall;
    if (noball) freeHit = true;
    SetCurrentState(State::BallDelivered);
    if (IsOnlineMode()) scoreController->AddBalls(1);
    stumpController->BallDelivered();
    battingController->BallDelivered(delivered, noball);
    fielderController->BallDelivered(delivered, bowling);
    mpGameManager->HidePowerUp();
}

// The state is entered first because BallFaced, called at the end, would otherwise take the ball
// for one that went through and schedule the camera cut for it.
void MatchManager::BallPlayed(Ref<Ball> played, bool isLoft, float shotAngle,
                              StrikeResult strikeResult, Ref<BallPath> curBallPath,
                              float curBallAngle) {
    SetCurrentState(State::BallPlayed);
    battingController->hasBallConnected = true;
    mpGameManager->startScoreUpdateTimer = true;
    AnimateHud(true, scoreController->BallsCompletePerOver());
    played->EnableTrail(true);
    // The empty callback records the defence without moving on; the ball still has to be ended by
    // a later event.
    if (strikeResult == StrikeResult::bp0_defense)
        RecordBallResult({}, 0, {BallResult::BatsmanDefended});
    PlayStrokeSounds(strikeResult, isLoft);

    FieldingManager& fielding = *FieldingManager::_instance;
    stumpController->BallPlayed();
    fielderController->BallPlayed(played, isLoft, shotAngle, strikeResult, curBallPath,
                                  curBallAngle);
    // The path type must be set before the commentary and StepBowlerAside, which both read it.
    // Without a path no fielding starts and the shot gets no commentary of its own.
    if (curBallPath) {
        fielding.SetCurrentBallPathType(curBallPath->ballPathType);
        fielding.StartFielding(curBallPath);
    }

    if (strikeResult == StrikeResult::bp_unconnected) {
        Comment(CommentTypes::DotBall);
    } else if (curBallPath) {
        PlayShotCommentary();
    }
    StepBowlerAside(shotAngle);

    const StrikeResult last = battingController->lastStrikeResult;
    if (last != StrikeResult::bp_unconnected && last != StrikeResult::bp_nick) {
        // While the user bowls, or with the spider camera, the cut comes after 0.01 seconds.
        // Otherwise it waits 0.3, or 0.6 for a special shot.
        const bool cutAtOnce =
            IsPlayerTeamBowling() || cameraManager->fielderCamera->cameraType ==
                                         FielderCameraController::CameraType::VirtualSpiderCamera;
        const float cut =
            battingController->striker->isSpecialShot ? kSpecialShotCameraCut : kCameraCut;
        cameraManager->DelayEnableFielderCamera(cutAtOnce ? kQuickCameraCut : cut);
    }
    if (fielding.AIPreOverCatchCount > 0) fielding.FakeBotNftFielding(kBotFieldingCardPercent);
    BallFaced(true);
}

// A count of 0 means that the over's last ball has just been counted and the count has wrapped
// round; that ball has its own animation. Pass the same count for the exit and the return, so that
// the two match.
void MatchManager::AnimateHud(bool isExit, int ballsOfOver) {
    if (ballsOfOver == 0) {
        mpGameManager->PlayAnimation_LastBall(isExit);
    } else {
        mpGameManager->PlayAnimation_GameHud(isExit);
    }
}

// A six plays the four's sound as well as its own, and bp_FuserCatch sounds like a six too.
void MatchManager::PlayStrokeSounds(StrikeResult strikeResult, bool isLoft) {
    const bool looksLikeSix = IsSix(strikeResult) || strikeResult == StrikeResult::bp_FuserCatch;
    if (looksLikeSix || IsFour(strikeResult) || RunsWithoutBoundary(strikeResult) > 0)
        soundManager->PlayFourSound();
    if (looksLikeSix) soundManager->PlaySixSound();
    if (strikeResult == StrikeResult::bp_FielderCatch || FieldingManager::_instance->isCatchDrop)
        soundManager->PlayWicketSound();
    // This relies on the order of StrikeResult: values from bp0_defense on make the sound of the
    // bat, and bp_bowled is added by hand. A new value placed before bp0_defense stays silent.
    if (strikeResult >= StrikeResult::bp0_defense || strikeResult == StrikeResult::bp_bowled) {
        soundManager->PlaySound(isLoft ? SoundType::BatsmanLoft : SoundType::BatsmanStroke, true,
                                false);
    }
}

// Speaks while the ball is still travelling, so it covers only dots and boundaries. Singles,
// doubles and triples wait for PlayShotCommentaryAfterBallResult.
void MatchManager::PlayShotCommentary() {
    const PathType type = CurrentPathType();
    if (type == PathType::Dot) Comment(CommentTypes::DotBall);
    // A special shot has commentary of its own.
    if (battingController->striker->isSpecialShot) return;
    if (type == PathType::Four) Comment(CommentTypes::FourRuns, kBoundaryCommentDelay);
    if (type == PathType::Sixer) Comment(CommentTypes::SixRuns, kBoundaryCommentDelay);
}

void MatchManager::PlayShotCommentaryAfterBallResult() {
    const PathType type = CurrentPathType();
    if (type == PathType::Single) Comment(CommentTypes::OneRun);
    if (type == PathType::Double) Comment(CommentTypes::TwoRuns);
    if (type == PathType::Triple) Comment(CommentTypes::ThreeRuns);
}

// The bowler moves to the side chosen by the angle: 200 sends him to x 27, while 90 or exactly 180
// sends him to -27. He stays where he is for a dot, a defence or a catch, and his height is kept.
void MatchManager::StepBowlerAside(float shotAngle) {
    constexpr std::array kStaysPut{PathType::Dot, PathType::Defense, PathType::BowlerCatch,
                                   PathType::FielderCatch};
    if (Holds(kStaysPut, CurrentPathType())) return;
    const float height = bowlingController->bowler->node->Position().y;
    bowlingController->MoveBowler({shotAngle > 180 ? kAsideX : -kAsideX, height, kAsideZ});
}

void MatchManager::BallLeftByBatsman() {
    Comment(CommentTypes::WellLeft);
}

// Both sides are told in every case; only the camera cut depends on the flag. It is meant for a
// delivery that went past the bat, so a stroke, a catch, a nick, broken stumps or a body hit rule
// it out.
void MatchManager::BallFaced(bool isShowFielderCam) {
    const bool isDead = state == State::StumpHit || state == State::LBW_BodyHit;
    battingController->BallFaced();
    bowlingController->BallFaced();

    const bool wentThrough = !isDead && state != State::BallPlayed && state != State::BallCaught &&
                             battingController->lastStrikeResult != StrikeResult::bp_nick;
    if (isShowFielderCam && wentThrough)
        StartRoutine(cameraManager->CamChangeDelay(kUnplayedCameraCut));
}

// A hit on the body has already called BallFaced, so the ball's arrival must not repeat it.
void MatchManager::BallReached() {
    if (state != State::LBW_BodyHit) BallFaced(false);
}

// The history is searched because the state may have moved on since. A catch is not in the list:
// after a stroke it leaves the ball open until the fielders return it.
bool MatchManager::IsBallDecided() const {
    return HasEntered({State::LBW_BodyHit, State::StumpHit, State::Sixer, State::Boundary});
}

// The state is entered before BallFaced, which then sees a dead ball and leaves the camera alone.
void MatchManager::BallBodyHit_FYRLive(Ref<Ball>, BodyPart) {
    if (IsBallDecided()) return;
    SetCurrentState(State::LBW_BodyHit);
    BallFaced(true);
    if (IsWorldCupMode()) AddWorldCupBall(0);
    RecordAndGoOn(kAfterBodyHit, {BallResult::None});
}

bool MatchManager::HasBallReachedBoundary() const {
    return ball->reachedBoundary;
}

// A catch that has just put the batsman out also blocks the boundary, as IsBallDecided does not
// cover it.
void MatchManager::BallReachedBoundary(Ref<Ball> crossed) {
    if (IsBallDecided() || gameStatus == GameStatus::GameEnded || batsmanJustCaughtOut) return;
    crossed->reachedBoundary = true;
    FieldingManager::_instance->StopAllFielderMoving();
    cameraManager->BallReachedBoundary();
    battingController->BallReachedBoundary(crossed);
    soundManager->PlaySound(SoundType::AudienceCheerup, true, false);

    // A ball that has not touched the ground is a six; one bounce or more makes it a four.
    const bool isSix = crossed->groundPitchCount <= 0;
    SetCurrentState(isSix ? State::Sixer : State::Boundary);
    ballJustReachedBoundary = !isSix;
    fielderController->StopFielding();
    if (!IsOnlineMode()) {
        AddWorldCupBall(isSix ? 6 : 4);
    } else if (isSix) {
        scoreController->AddSixers(RunType::Secured);
    } else {
        scoreController->AddFours(RunType::Secured);
    }
    RecordAndGoOn(kAfterBoundary, {isSix ? BallResult::Sixer : BallResult::Boundary});
}

// A fielder who takes the ball twice is listed twice in fieldersInvolved.
void MatchManager::BallCaughtByFielder(Ref<Fielder> fielder, Ref<Ball> caught) {
    if (IsBallDecided()) return;
    battingController->BallCaughtByFielder(fielder, caught);
    fielderController->CancelOverThrowCheck();
    SetCurrentState(State::BallCaught);
    if (IsOnlineMode()) fieldersInvolved.push_back(fielder->GetProfile().id);

    // After a stroke the fielders go on, and their return ends the ball.
    if (caught->thrower != PlayerType::Bowler) return;
    if (IsWorldCupMode()) AddWorldCupBall(0);
    RecordAndGoOn(kAfterKeeper, {BallResult::None});
}

// Nothing is recorded here, so the ball stays open and still needs its own ending.
void MatchManager::OverThrow(Ref<Ball>) {
    if (gameStatus == GameStatus::GameEnded) return;
    battingController->OverThrow();
    fielderController->OverThrow();
}

void MatchManager::SetBallResult() {
    // Worked out even when a catch is booked through AddOutValue below, because the call also
    // switches the doubled runs off.
    const int runs = RunsOfFieldedBall(*battingController);
    const PathType path = CurrentPathType();
    const bool isCatch = path == PathType::BowlerCatch || path == PathType::FielderCatch;
    // A catch costs the out value, which the statistics tell apart from the runs made.
    if (isCatch && IsOnlineMode() && gameStatus != GameStatus::GameEnded) {
        scoreController->AddOutValue();
    } else {
        AddRuns(runs);
    }
    RecordAndGoOn(kAfterReturn, {BallResult::None});
}

void MatchManager::AddRuns(int runs) {
    if (gameStatus == GameStatus::GameEnded) return;
    if (IsOnlineMode()) {
        scoreController->AddRuns(runs, RunType::Secured);
    } else {
        AddWorldCupBall(runs);
    }
}

// Results are appended, so one ball can hold several: a defended ball that the fielders return
// holds BatsmanDefended and then None.
void MatchManager::RecordBallResult(BALL_RESULT_CALLBACK callback, float callDelay,
                                    const std::vector<BallResult>& results) {
    stadiumManager->EnableAudienceAnim(true);
    const int ballNumber = scoreController->BallsComplete();
    std::ranges::copy(results, std::back_inserter(ballResults[ballNumber]));

    // Stopping the earlier callback keeps two results of one ball from both beginning the next. An
    // empty callback only cancels.
    ballResultCallback.Stop();
    if (callback) ballResultCallback = After(callDelay, std::move(callback));
    bowlingController->SetBallComplete(ballNumber, ballType, scoreController->RunsPerBall());
    battingController->SetBallComplete(ballNumber, ballType, scoreController->RunsPerBall());
}

void MatchManager::RecordAndGoOn(float delay, const std::vector<BallResult>& results) {
    RecordBallResult(
        [this] {
            // The action is cleared before it runs, so it cannot be booked twice, and it runs
            // before BeginNextBall so that the next ball starts from a score that includes the
            // dismissal.
            if (pendingAction) std::exchange(pendingAction, nullptr)();
            BeginNextBall();
        },
        delay, results);
}

// Gives the streaks that are still running at the latest recorded ball. With 10 balls complete, a
// defence on ball 7 and sixes on 8, 9 and 10, sixes goes 0, 1, 2, 3 while dots goes 1, 0, 0, 0.
// Empty streaks come back until three balls are recorded and the over has three.
Streaks MatchManager::CheckHatrick() const {
    constexpr int kHatTrick = 3;
    Streaks streaks;
    if (std::ssize(ballResults) < kHatTrick || scoreController->BallsCompletePerOver() < kHatTrick)
        return streaks;
    // The map runs in order of ball number, which the streaks depend on.
    for (const auto& [number, results] : ballResults) {
        if (number < scoreController->BallsComplete() - kHatTrick) continue;
        // One matching result is enough, so BatsmanDefended followed by None still extends the
        // dots. A ball with no match sets the streak back to 0.
        const auto extend = [&](int& streak, std::initializer_list<BallResult> any) {
            streak = std::ranges::find_first_of(results, any) != results.end() ? streak + 1 : 0;
        };
        using enum game::BallResult;
        extend(streaks.wickets, {Wicket_BallCaught_Bowler, Wicket_BallCaught_Fielder,
                                 Wicket_BallCaught_Keeper, Wicket_Bowled});
        extend(streaks.sixes, {Sixer});
        extend(streaks.fours, {Boundary});
        extend(streaks.dots, {BatsmanDefended});
    }
    return streaks;
}

}  // namespace game

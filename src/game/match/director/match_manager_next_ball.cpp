/*
 * Carries the game from the result of one ball to the readiness for the next. BeginNextBall goes
 * straight to BeginNextBallCallback offline, while online it first writes a summary and polls the
 * room until the players are there. The callback clears what the last ball left behind and
 * branches by format. BeginNextBallPart2 then resets the field, moves the camera and leads to the
 * end-of-innings checks in BeginNextBall_FYRLive, at once, after a pause or after a wait for the
 * opponent's data.
 */
#include "game/match/director/match_manager.h"

#include "game/batting/ball/ball.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/bowling_fielding/fielding/fielding_manager.h"
#include "game/foundation/config/game_data.h"
#include "game/match/indicators/six_distance_meter.h"
#include "game/match/stumps/stump_controller.h"
#include "game/multiplayer/match/multiplayer_game_manager.h"
#include "game/offline_modes/world_cup/match_vault.h"
#include "game/offline_modes/world_cup/world_cup_in_game_ui_manager.h"
#include "game/presentation/cameras/bowler_camera.h"
#include "game/presentation/cameras/camera_manager.h"
#include "game/presentation/cameras/cut_scene_camera.h"
#include "game/presentation/overlays/run_effects_anim.h"
#include "platform/http/http_client.h"
#include "platform/rooms/room_client.h"
#include "platform/services.h"
#include "protocol/settings.h"

namespace game {

namespace {

// Seconds.
constexpr float kRoomPoll = 0.5f, kBotPoll = 0.1f;
constexpr float kBeforeEndChecks = 0.5f, kStumpsLinger = 0.7f, kWalkIn = 4;

constexpr int kGuidedBalls = 3;

}  // namespace

void MatchManager::BeginNextBall() {
    // Cleared before polling starts, or the readiness left from the last ball would let this one
    // begin without a fresh exchange.
    propsSaving = waitingForData = myGpDataReady = oppoGpDataReady = false;
    currentGameState = CurrentGameState::GamePlay;
    if (IsOnlineMode()) {
        WriteBallSummary();
        InvokeRepeating("CheckCurrentUsersAndStartBall", kRoomPoll, kRoomPoll);
        return;
    }
    PlayShotCommentaryAfterBallResult();
    RunEffectsAnim::Instance->ShowRunsEffectsIn(
        MatchVault::Current().scoreCard->GetUserLastBallScore());
    BeginNextBallCallback();
}

void MatchManager::WriteBallSummary() {
    const int runs = scoreController->RunsTaken();
    // Must come before summary is replaced, as it needs the old total. Going from 12 to 16 runs
    // gives 4, and a history of 1/6/ becomes 1/6/4/. Run this once per ball: a second call would
    // append a 0/ entry.
    previousBallPlayerScore = runs - summary.runs;
    summary = {
        .runsHistory = fmt::format("{}{}/", summary.runsHistory, previousBallPlayerScore),
        .sixHistory = fmt::format("{}{}/", summary.sixHistory, SixDistanceMeter::sixDistancePlayer),
        .runs = runs,
        .wicketLimit = scoreController->TotalWickets(),
        .strikerOrder = battingController->striker->GetProfile().battingOrder,
        .nonStrikerOrder = battingController->nonStriker->GetProfile().battingOrder,
        .balls = scoreController->BallsComplete(),
        .dismissals = scoreController->VEKWicket(),
        .specialShot = battingController->striker->isSpecialShot,
        .powerUp = mpGameManager->powerUpUsedThisBall};
    contentData = summary.ToString();
}

void MatchManager::CheckCurrentUsersAndStartBall() {
    // A popup that has ended the match must not be told that the game waits for the opponent.
    if (mpGameManager->isResultShown) return CancelInvoke("CheckCurrentUsersAndStartBall");
    // Outside the room the poll keeps running, so play resumes by itself after a return.
    if (!platform::RoomClient::Instance().InRoom()) return;
    const bool againstPlayer = GameData::MatchFormat() == GameData::kFormatPlayerVsPlayer;
    if (againstPlayer ? !ExchangeBallSummaries() : !MultiplayerGameManager::HasActivePlayers(1))
        return;
    CancelInvoke("CheckCurrentUsersAndStartBall");
    BeginNextBallCallback();
}

bool MatchManager::ExchangeBallSummaries() {
    const int balls = scoreController->BallsComplete();
    if (!myGpDataReady) {
        // Written again at each poll, until the room echoes it.
        propsSaving = mpGameManager->SetMyCurrentBallState(balls, contentData);
        return false;
    }
    // From here the own summary is in the room, and each poll that returns false leaves the
    // waiting message up. The exchange ends only when the write was accepted, the opponent's data
    // is ready and both players are active.
    waitingForData = true;
    ShowWaitingMessage(true, WaitingMessageType::WaitForOpponent);
    if (!propsSaving || !oppoGpDataReady || !MultiplayerGameManager::HasActivePlayers(2))
        return false;

    waitingForData = false;
    const int runs = scoreController->RunsTaken();
    mpGameManager->UpdateScoreData(runs, scoreController->Wickets(), balls,
                                   scoreController->RunsPerOver(), contentData);
    mpGameManager->UserScoreUpdateNow(runs, previousBallPlayerScore, balls);
    // The opponent's content is fetched for the same ball count as our own, which keeps the two
    // sides in step ball by ball.
    mpGameManager->Update_Opponent_ScoreData(
        mpGameManager->GetContentFromPlayer_BallState(false, balls));
    mpGameManager->UpdateOverBalls(balls);
    return true;
}

void MatchManager::BeginNextBallCallback() {
    // Has to precede the StartRoutine call below, which it would otherwise stop as well.
    StopAllRoutines();
    // A wicket that was stored but not run must not fall on the next ball.
    pendingAction = nullptr;
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    // Left set, ballJustReachedBoundary would make CheckRunOut and FielderThrowBallToStump ignore
    // the next ball.
    batsmanJustCaughtOut = ballJustReachedBoundary = false;
    scoreController->ResetBoundaryCounter();
    SetMatchLighting(false);
    if (!IsMultiplayerMode()) return;

    if (matchFormat == GameData::kFormatPlayerVsPlayer) {
        AnimateHud(false, scoreController->BallsCompletePerOver());
        BeginNextBallPart2();
    } else if (IsOnlineMode()) {
        const int runs = scoreController->RunsTaken(), balls = scoreController->BallsComplete();
        mpGameManager->FYRLive_UpdatePlayerScore(runs, scoreController->VEKWicket(), balls);
        if (balls > 0)
            StartRoutine(
                mpGameManager->FYRLive_UpdateAIScore(balls, scoreController->RunsPerBall(), runs));
    } else if (MatchVault& vault = MatchVault::Current(); vault.scoreCard->GetCurrentBalls() > 0) {
        // A batsman is asked for only while wickets and overs remain. Once they are used up, play
        // goes on through UserBatsmanSelected without one, because that path leads to the check
        // that ends the innings.
        const bool needsBatsman = !vault.HasUserBatsmanSelected() && !vault.IsMaxWicketsOut() &&
                                  !vault.scoreCard->IsSecondInningsOversCompleted();
        needsBatsman ? vault.OpenBatsmanSelector() : UserBatsmanSelected();
    }
    ShowBatsmenOnHud();
}

void MatchManager::BeginNextBallPart2() {
    Reset();
    // Hides play behind the scoreboard but does not end the match: the checks below still run and
    // may grant another over, which ChangeOver then opens.
    if (scoreController->IsTotalOversComplete()) {
        battingController->Enable(false);
        bowlingController->Enable(false);
        cameraManager->EnableCutSceneCamera();
        cameraManager->cutSceneCamera->FocusPitchForMatchInfo();
        ShowResultMatchEnd();
    } else {
        ReturnCameraToBowler();
    }
    ShowBatsmenOnHud();
    // The limit is inclusive, so the popup flag holds with 0 to 3 balls complete, that is up to
    // the fourth ball.
    isInstructionPopUp =
        GameData::isGamePlay_FTUE && scoreController->BallsComplete() <= kGuidedBalls;

    if (IsWorldCupMode()) {
        BeginNextBall_FYRLive();
    } else if (GameData::MatchFormat() == GameData::kFormatPlayerVsPlayer) {
        Invoke("BeginNextBall_FYRLive", kBeforeEndChecks);
    } else {
        // Against a player the data was exchanged before this point, so a fixed pause is enough.
        // Here the opponent's figures may still be on their way and are polled for.
        InvokeRepeating("BeginNextBallCoroutine", kBotPoll, kBotPoll);
    }
}

void MatchManager::BeginNextBallCoroutine() {
    if (!mpGameManager->isOppoDataUpdated) return;
    // Without this each further poll would schedule the end checks again, ten times a second.
    CancelInvoke("BeginNextBallCoroutine");
    Invoke("BeginNextBall_FYRLive", kBeforeEndChecks);
}

void MatchManager::ReturnCameraToBowler() {
    // The picture stays on an over's first six.
    if (state == State::Sixer && sixCountForCamera == 0) {
        sixCountForCamera = 1;
    } else if (stumpController->stumpHit) {
        Invoke("DelayBowlerCamera", kStumpsLinger);
    } else {
        DelayBowlerCamera();
    }
}

void MatchManager::DelayBowlerCamera() {
    cameraManager->EnableBowlerCamera();
    isCameraEffectsPlaying = false;
}

void MatchManager::Reset() {
    ball->reachedBoundary = false;
    ball->Enable(false);
    ball->EnableShadow(true);
    bowlingController->Reset();
    battingController->Reset();
    fielderController->Reset();

    FieldingManager& fielding = *FieldingManager::_instance;
    fielding.OffDisplay();
    fielding.OffBoundaryDisplay();
    fielding.SetOffAllFusorBoundaryFielder();
    fielding.isFusorBoundaryCatch = fielding.isFusorCatch = fielding.isCatchDrop = false;
    fielding.fusorCatchFielder = nullptr;
    // Raised last, so listeners find the ball, the controllers and the fielding flags already
    // reset.
    OnBallReset.Raise();
}

void MatchManager::UserBatsmanSelected() {
    WorldCupInGameUIManager& screen = *WorldCupInGameUIManager::instance;
    const MatchScoreCard& card = *MatchVault::Current().scoreCard;
    screen.stadiumRotaionViewCam->SetActive(false);
    screen.ScoreCardObj->SetActive(true);
    // The figures stay on the field from one batsman to the next, and take each one's looks.
    battingController->striker->SetWorldCupCostume();
    battingController->nonStriker->SetWorldCupCostume();

    // Reads the flag and clears it in one step, so the intro plays once for each time it is
    // requested.
    const bool walksIn = std::exchange(screen.showIntro, false);
    if (walksIn) mpGameManager->ShowIntroSequence();
    // Before the first ball of the chase the bowler's introduction follows after 4 seconds, with
    // or without a walk-in. Later a walk-in delays the next ball by the same time, and otherwise
    // it starts at once.
    if (card.secondInnings.GetCurrentBalls() == 0) {
        Invoke("DelayBowlerIntro", kWalkIn);
    } else if (walksIn) {
        Invoke("BeginNextBallPart2", kWalkIn);
    } else {
        BeginNextBallPart2();
    }
    AnimateHud(false, card.GetCurrentBalls() % Score::BALLS_PER_OVER);
    battingController->striker->isLeftHand = card.batterDominantHand;
}

void MatchManager::SetWcPositionDominantHand() {
    const Ref<Node> striker = battingController->striker->node;
    Vec3 scale = striker->LocalScale();
    // Sets the sign outright instead of flipping it, so repeated calls do not turn the striker
    // back. This assumes a width scale of 1.
    scale.x = MatchVault::Current().scoreCard->batterDominantHand ? -1 : 1;
    striker->SetLocalScale(scale);
}

void MatchManager::EnableNewBatsmen() {
    // Comes first because the last call shows the profile of the striker chosen here.
    battingController->SelectBatsman(false);
    cameraManager->bowlerCamera->SetProCamProperties();
    stumpController->Ready();
    mpGameManager->ShowBatsmenData(battingController->striker->GetProfile());
}

void MatchManager::PlayBatsmenCutScene(float delayTime) {
    cameraManager->EnableCutSceneCamera();
    cameraManager->PlayCutSceneFYRLive();
    isCameraEffectsPlaying = true;
    After(delayTime, [this] { isCameraEffectsPlaying = false; });
}

void MatchManager::ShowResultMatchEnd() {
    ShowPad(false);
    mpGameManager->ShowScoreBoard(true);
    ShowWaitingMessage(true, WaitingMessageType::FetchingResult);
}

Routine MatchManager::CheckForInternetAndBeginBall(std::function<void(bool)> action) {
    Pending<platform::HttpResponse> answer;
    platform::Services::Http().Send({.url = protocol::Settings::Current().apiUrl + "/api/v1/ping/"},
                                    answer);
    // The answer is negated: the callback gets true when the ping failed and false when it
    // succeeded.
    action(!(co_await answer).Ok());
}

}  // namespace game

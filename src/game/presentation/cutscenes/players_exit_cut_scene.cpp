/*
 * Stages the players leaving the field and calls back once the match's cameras and screens are
 * restored. StartPlayersExitScene picks a routine by exit type: neutral and rain exits share
 * WalkOff, and a win for either side goes through Celebrate. Both set their acts between
 * BeginStaging and Finish, which work on one shared snapshot and set of screens. A loose stump is
 * lent to the winners on the way and put back before the handshake.
 */
#include "game/presentation/cutscenes/players_exit_cut_scene.h"

#include "engine/core/text.h"
#include "engine/ui/label.h"
#include "game/batting/ball/ball.h"
#include "game/batting/controller/batting_controller.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/foundation/config/game_data.h"
#include "game/match/director/match_manager.h"
#include "game/match/stumps/stump_controller.h"
#include "game/presentation/cameras/camera_manager.h"
#include "game/presentation/cameras/cut_scene_camera.h"
#include "game/presentation/cutscenes/dugout_manager.h"
#include "game/presentation/overlays/run_effects_anim.h"
#include "game/presentation/stadium/curtain.h"
#include "platform/storage/prefs.h"

namespace game {

REGISTER(PlayersExitCutScene);

namespace {
constexpr float kLingering = 1, kDugoutSeconds = 4;
using Shot = CutSceneCamera::Shot;
}  // namespace

// When a career match is in its first innings, the callback runs before this returns, and neither
// the ball, the panel nor a running scene is touched. Otherwise it runs later, from the started
// routine.
void PlayersExitCutScene::StartPlayersExitScene(ExitType exitType, const std::string& resultInfo,
                                                PLAYERS_EXIT_FINISH_CALLBACK callback) {
    if (matchManager->GetCurrentInnings() == Innings::First &&
        platform::Prefs::GetInt(GameData::PREFS_MATCH_FORMAT, 1) == GameData::kFormatCareer) {
        if (callback) callback();
        return;
    }
    // The scene opens clean: the last ball's runs are not left over its first frames.
    if (RunEffectsAnim::Instance) RunEffectsAnim::Instance->HideRunsBurst();
    // Freed first, so that whatever held the ball cannot carry it along; then only its height
    // changes: from (3, 0.4, 7) it goes to (3, -1, 7).
    ball->node->SetParent(nullptr);
    ball->node->SetPosition({ball->Position().x, -1, ball->Position().z});
    playersExitSceneCoroutine.Stop();
    // The marker is compared exactly, before the upper-casing: "NotOver" would open the panel and
    // read NOTOVER.
    if (resultInfo != "NOTOVER") ShowResultPanel(text::Upper(resultInfo));
    playersExitSceneCoroutine = StartRoutine(SceneOf(exitType, std::move(callback)));
}

Routine PlayersExitCutScene::SceneOf(ExitType exitType, PLAYERS_EXIT_FINISH_CALLBACK callback) {
    switch (exitType) {
        case ExitType::BattingTeamWon:
            return PlayersExit_BattingTeamWon_SceneCoroutine(std::move(callback));
        case ExitType::BowlingTeamWon:
            return PlayersExit_BowlingTeamWon_SceneCoroutine(std::move(callback));
        case ExitType::Rain: return PlayersExit_Rain_SceneCoroutine(std::move(callback));
        // Leaves the switch for the return below it, so a value outside the four would get the
        // neutral scene too, and its callback with it.
        case ExitType::Neutral: break;
    }
    return PlayersExit_Neutral_SceneCoroutine(std::move(callback));
}

void PlayersExitCutScene::ShowResultPanel(const std::string& text) {
    MatchResultPanel->SetActive(true);
    textResult->SetText(text);
}

void PlayersExitCutScene::CloseResultPanel() {
    MatchResultPanel->SetActive(false);
}

void PlayersExitCutScene::BeginStaging() {
    stage.Take({});
    // A scene stopped midway never gets to Finish, so the screens it had put away come back here
    // before Begin puts them away anew.
    screens.End();
    screens.Begin(*this, *cameraManager);
}

void PlayersExitCutScene::Finish(const PLAYERS_EXIT_FINISH_CALLBACK& callback) {
    // The match's own cameras and screens come back, as they were before the scene.
    screens.End();
    stage.Restore();
    // Last, so the caller finds the match already restored and can change cameras or screens
    // without Restore undoing it.
    if (callback) callback();
}

Routine PlayersExitCutScene::WalkOff(bool isRain, PLAYERS_EXIT_FINISH_CALLBACK callback) {
    BeginStaging();
    cameraManager->EnableCutSceneCamera();
    cameraManager->cutSceneCamera->Play(isRain ? Shot::PlayersExit_Rain
                                               : Shot::PlayersExit_Neutral);
    fielderController->CutSceneFieldersExitNeutralBegin();
    battingController->CutSceneBatsmenExitNeutralBegin();
    co_await Seconds(NEUTRAL_SHOW_TIME);
    // The walk lasts 5 + 1 = 6 seconds in all; only then are both sides' exits ended, ahead of the
    // cameras going back in Finish.
    co_await Seconds(kLingering);
    battingController->CutSceneBatsmenExitNeutralEnd();
    fielderController->CutSceneFieldersExitNeutralEnd();
    // After a neutral exit the panel, if it was opened, stays up past the callback until
    // CloseResultPanel is called from elsewhere.
    if (isRain) CloseResultPanel();
    Finish(callback);
}

Routine PlayersExitCutScene::PlayersExit_Neutral_SceneCoroutine(
    PLAYERS_EXIT_FINISH_CALLBACK callback) {
    co_await WalkOff(false, std::move(callback));
}

Routine PlayersExitCutScene::PlayersExit_Rain_SceneCoroutine(
    PLAYERS_EXIT_FINISH_CALLBACK callback) {
    co_await WalkOff(true, std::move(callback));
}

Vec3 PlayersExitCutScene::TakeStump() {
    stumpController->node->SetActive(false);
    const Vec3 place = stump->Position();
    stumpsHolder->SetActive(true);
    return place;
}

void PlayersExitCutScene::PutStumpBack(Vec3 place) {
    stumpController->node->SetActive(true);
    // The stump goes back under its holder before it is placed, as the celebration may have left
    // it under another parent; the holder is hidden last.
    stump->SetParent(stumpsHolder);
    stump->SetPosition(place);
    stumpsHolder->SetActive(false);
}

Routine PlayersExitCutScene::PlayersExit_BattingTeamWon_SceneCoroutine(
    PLAYERS_EXIT_FINISH_CALLBACK callback) {
    co_await Celebrate(true, std::move(callback));
}

Routine PlayersExitCutScene::PlayersExit_BowlingTeamWon_SceneCoroutine(
    PLAYERS_EXIT_FINISH_CALLBACK callback) {
    co_await Celebrate(false, std::move(callback));
}

// Runs 5 + 1 + 8 = 14 seconds, or 18 with the 4 of the dugout. Only the winning side is given the
// stump.
Routine PlayersExitCutScene::Celebrate(bool battingTeamWon, PLAYERS_EXIT_FINISH_CALLBACK callback) {
    BeginStaging();
    cameraManager->EnableCutSceneCamera();
    cameraManager->cutSceneCamera->Play(battingTeamWon ? Shot::PlayersExit_BattingTeamWon
                                                       : Shot::PlayersExit_BowlingTeamWon);
    const Vec3 place = TakeStump();
    if (battingTeamWon) {
        fielderController->CutSceneMatchLost();
        battingController->CutSceneMatchWon(stump);
    } else {
        fielderController->CutSceneMatchWon(stump);
        battingController->CutSceneMatchLost();
    }
    co_await Seconds(battingTeamWon ? BATTING_TEAM_WON_SHOW_TIME : BOWLING_TEAM_WON_SHOW_TIME);
    co_await Seconds(kLingering);
    PutStumpBack(place);
    // Only the winning batsmen's dugout cheers them off.
    if (battingTeamWon && matchManager->IsDugoutEligible()) {
        dugoutManager->ShowDugout(true, DugoutPlayers::Reaction::Win);
        cameraManager->cutSceneCamera->Play(Shot::DugoutFocus);
        co_await Seconds(kDugoutSeconds);
        dugoutManager->ShowDugout(false, DugoutPlayers::Reaction::NA);
    }
    cameraManager->cutSceneCamera->Play(Shot::PlayersExit_HandShake);
    fielderController->CutSceneHandShake();
    battingController->CutSceneHandShake();
    co_await Seconds(HAND_SHAKE_SHOW_TIME);
    CloseResultPanel();
    Finish(callback);
}

}  // namespace game

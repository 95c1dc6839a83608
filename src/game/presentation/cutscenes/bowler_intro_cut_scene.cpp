/*
 * Films a bowler's warm-up: the stage notes the match's view, then the coroutine shows the ball,
 * plays the intro shot and holds up the name card. The warm-up is ended and the stage given back
 * before the callback runs, so the callback finds the match's own view in place.
 */
#include "game/presentation/cutscenes/bowler_intro_cut_scene.h"

#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/presentation/cameras/camera_manager.h"
#include "game/presentation/cameras/cut_scene_camera.h"
#include "game/presentation/stadium/curtain.h"

namespace game {

REGISTER(BowlerIntroCutScene);

std::string BowlerIntroCutScene::StyleLine(const MatchPlayer& bowlerProfile) {
    return fmt::format("{} ARM {} BOWLER", text::Upper(bowlerProfile.bowlingStyle),
                       text::Upper(bowlerProfile.bowlingType));
}

void BowlerIntroCutScene::StartBowlerIntroScene(const Asset<Sprite>&,
                                                const MatchPlayer& bowlerProfile,
                                                BOWLER_INTRO_FINISH_CALLBACK callback) {
    // End comes before Begin so that a restart notes the match's view and not that of the
    // interrupted scene. On a first start the stage has nothing to undo.
    bowlerIntroSceneCoroutine.Stop();
    stage.End();
    stage.Begin(*this, *cameraManager);
    bowlerIntroSceneCoroutine =
        StartRoutine(BowlerIntroSceneCoroutine(bowlerProfile, std::move(callback)));
}

// The profile is taken by value because the coroutine lives on after the call that passed it by
// reference has returned.
Routine BowlerIntroCutScene::BowlerIntroSceneCoroutine(MatchPlayer bowlerProfile,
                                                       BOWLER_INTRO_FINISH_CALLBACK callback) {
    constexpr float kClosingPause = 1;
    const bool ballWasShown = ball->ActiveSelf();
    ball->SetActive(true);
    cameraManager->EnableCutSceneCamera();
    cameraManager->cutSceneCamera->Play(CutSceneCamera::Shot::BowlerIntro);
    bowlingController->CutSceneBowlerWarmUpBegin(bowlerPosition);
    // The card comes up from the second frame.
    const double start = Time::Now();
    for (co_await NextFrame(); Time::Now() - start < BOWLER_INTRO_TIME; co_await NextFrame()) {
        if (uiHolder) uiHolder->SetActive(true);
        if (batsmanName) batsmanName->SetText(bowlerProfile.name);
        if (bowlingStyle) bowlingStyle->SetText(StyleLine(bowlerProfile));
    }
    // The card stays up through this pause, so it goes about 3 + 1 = 4 seconds after the start.
    co_await Seconds(kClosingPause);
    if (uiHolder) uiHolder->SetActive(false);
    bowlingController->CutSceneBowlerWarmUpEnd();
    fielderController->CutSceneFieldersRelaxingEnd();
    ball->SetActive(ballWasShown);
    stage.End();
    if (callback) callback();
}

}  // namespace game

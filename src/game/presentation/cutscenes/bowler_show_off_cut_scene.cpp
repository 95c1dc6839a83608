/*
 * Puts the striker through his dismissal, waits 2.5 seconds and a closing second, and gives the
 * stage back before the callback runs. A tap does not shorten it.
 */
#include "game/presentation/cutscenes/bowler_show_off_cut_scene.h"

#include "game/batting/ball/ball.h"
#include "game/batting/controller/batting_controller.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/match/director/match_manager.h"
#include "game/presentation/cameras/camera_manager.h"

namespace game {

REGISTER(BowlerShowOffCutScene);

void BowlerShowOffCutScene::StartBowlerShowOffScene(BOWLER_SHOW_OFF_FINISH_CALLBACK callback) {
    // The old run is stopped and its stage ended first, so Begin notes the match's view afresh.
    bowlerShowOffSceneCoroutine.Stop();
    stage.End();
    stage.Begin(*this, *cameraManager);
    bowlerShowOffSceneCoroutine = StartRoutine(BowlerShowOffSceneCoroutine(std::move(callback)));
}

Routine BowlerShowOffCutScene::BowlerShowOffSceneCoroutine(
    BOWLER_SHOW_OFF_FINISH_CALLBACK callback) {
    constexpr float kClosingPause = 1;
    battingController->CutSceneStrikerOut();
    co_await Seconds(SHOW_TIME);
    co_await Seconds(kClosingPause);
    stage.End();
    if (callback) callback();
}

}  // namespace game

/*
 * Brings a new batsman in by one of two ways. The short one stops any running walk-in, moves the
 * ball to its ground location and calls back before returning. The staged one opens the cut scene
 * stage and starts a coroutine that sets the light and camera, has the batting and fielding
 * controllers begin their parts, fills the name card, waits, and then ends those parts. Both
 * coroutines leave through Finish, which closes the stage before it calls back.
 */
#include "game/presentation/cutscenes/batsman_enter_cut_scene.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/batting/ball/ball.h"
#include "game/batting/controller/batting_controller.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/foundation/config/game_data.h"
#include "game/match/director/match_manager.h"
#include "game/presentation/cameras/camera_manager.h"
#include "game/presentation/cameras/cut_scene_camera.h"
#include "game/presentation/stadium/curtain.h"

namespace game {

REGISTER(BatsmanEnterCutScene);

namespace {

// Seconds between taking the card down and ending the players' part. A retirement entry therefore
// waits 6 + 1 = 7 seconds in all.
constexpr float kClosingPause = 1;

void Say(const OptionalRef<ui::Label>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void Show(const OptionalRef<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

void BatsmanEnterCutScene::StartBatsmenEnterScene(const Asset<Sprite>&, const MatchPlayer& batsman,
                                                  const BATSMAN_ENTER_FINISH_CALLBACK& callback) {
    batsmanEnterSceneCoroutine.Stop();
    ball->node->SetParent(nullptr);
    ball->SetPosition(GroundLocation(ball->Position()));
    // These four tests decide a log line and nothing else; the callback below runs whatever they
    // give. It must not be empty here, since calling an empty std::function throws.
    if (matchManager->GetCurrentMatchFormat() == GameData::kFormatCareer &&
        matchManager->IsPlayerTeamBatting() && MatchManager::IsMyCareerBatsmanRetired() &&
        batsman.id == MatchManager::CAREER_BATSMAN_ID)
        log::Info("Retire Batsman Entry");
    callback();
}

void BatsmanEnterCutScene::StageBatsmenEnterScene(const Asset<Sprite>& flagSprite,
                                                  const MatchPlayer& batsman,
                                                  BATSMAN_ENTER_FINISH_CALLBACK callback,
                                                  bool retired) {
    batsmanEnterSceneCoroutine.Stop();
    // A stopped coroutine does not get as far as Finish, so the stage it opened is closed here
    // before a new one begins. This also runs when no scene was playing.
    stage.End();
    stage.Begin(*this, *cameraManager);
    ball->node->SetParent(nullptr);
    ball->SetPosition(GroundLocation(ball->Position()));
    batsmanEnterSceneCoroutine =
        StartRoutine(retired ? RetireBatsmenEnterSceneCoroutine(flagSprite, batsman, callback)
                             : BatsmenEnterSceneCoroutine(flagSprite, batsman, callback));
}

void BatsmanEnterCutScene::Fill(const Asset<Sprite>& flagSprite, const MatchPlayer& batsman) {
    if (flag) {
        // An empty flag would show as a blank tile.
        flag->SetSprite(flagSprite);
        flag->node->SetActive(bool(flagSprite));
    }
    Say(batsmanName, batsman.name);
    Say(country, batsman.country);
    // The suffix is added to whatever the style holds, so "RIGHT" reads as "RIGHT HAND BATSMAN".
    Say(battingStyle, batsman.battingStyle + " HAND BATSMAN");
}

// The callback comes last because it may start another scene, which should find the sun restored
// and the stage closed. An empty callback is skipped.
void BatsmanEnterCutScene::Finish(const BATSMAN_ENTER_FINISH_CALLBACK& callback) {
    SetCutSceneLightingOFF();
    stage.End();
    if (callback) callback();
}

// The sprite and the batsman are taken by value: the routine outlives the call that started it,
// and references could dangle after the first co_await.
Routine BatsmanEnterCutScene::BatsmenEnterSceneCoroutine(Asset<Sprite> flagSprite,
                                                         MatchPlayer batsman,
                                                         BATSMAN_ENTER_FINISH_CALLBACK callback) {
    SetCutSceneLightingON();
    cameraManager->EnableCutSceneCamera();
    cameraManager->cutSceneCamera->Play(CutSceneCamera::Shot::BatsmanEnter);
    battingController->CutSceneBatsmanEnterBegin(batsman.id);
    fielderController->CutSceneFieldersCheeringBegin();
    Show(uiHolder, true);
    Show(uiHolderMYCPlayer, false);
    Fill(flagSprite, batsman);
    co_await CutSceneStage::Showing(SHOW_TIME);
    Show(uiHolder, false);
    Show(uiHolderMYCPlayer, false);
    co_await Seconds(kClosingPause);
    battingController->CutSceneBatsmanEnterEnd(batsman.id);
    fielderController->CutSceneFieldersCheeringEnd();
    Finish(callback);
}

Routine BatsmanEnterCutScene::RetireBatsmenEnterSceneCoroutine(
    Asset<Sprite> flagSprite, MatchPlayer batsman, BATSMAN_ENTER_FINISH_CALLBACK callback) {
    SetCutSceneLightingON();
    cameraManager->EnableCutSceneCamera();
    cameraManager->cutSceneCamera->Play(CutSceneCamera::Shot::RetireBatsmanEnter);
    battingController->CutSceneRetireBatsmanEnterBegin(batsman.id);
    fielderController->CutSceneFieldersGaurdOfHonor();
    // The guard of honour is the picture: his card stays hidden.
    Show(uiHolder, false);
    Fill(flagSprite, batsman);
    co_await Seconds(RETIRE_BATSMAN_ENTRY_SHOW_TIME);
    Show(uiHolder, false);
    co_await Seconds(kClosingPause);
    battingController->CutSceneRetireBatsmanEnterEnd(batsman.id);
    fielderController->CutSceneFieldersGaurdOfHonorEnd();
    Finish(callback);
}

}  // namespace game

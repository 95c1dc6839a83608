/*
 * Walks a batsman off and calls back when the scene is over. The start call first clears a scene
 * still running, detaches the ball and then picks one of two coroutines from the score card: the
 * ordinary exit, whose commentary, animation and camera shot follow the mood read from the runs,
 * or the longer one for a retiring career batsman. Both show the card, wait, take it down, pause,
 * end the players' parts, close the stage and call back last.
 */
#include "game/presentation/cutscenes/batsman_exit_cut_scene.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/batting/ball/ball.h"
#include "game/batting/controller/batting_controller.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/foundation/config/game_data.h"
#include "game/match/director/match_manager.h"
#include "game/match/score/score_texts.h"
#include "game/presentation/audio/sound_manager.h"
#include "game/presentation/cameras/camera_manager.h"
#include "game/presentation/cameras/cut_scene_camera.h"
#include "game/presentation/commentary/commentry_manager.h"
#include "game/presentation/overlays/run_effects_anim.h"
#include "game/presentation/stadium/curtain.h"

namespace game {

REGISTER(BatsmanExitCutScene);

namespace {

constexpr float kClosingPause = 1;

void Say(const OptionalRef<ui::Label>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

}  // namespace

// All four tests must hold. The country test keeps a card with the same id, but from a country
// other than the batting controller's, from being taken for the career batsman's.
bool BatsmanExitCutScene::IsRetiringCareerBatsman(const Score::BatsmanScore& card) const {
    return matchManager->GetCurrentMatchFormat() == GameData::kFormatCareer &&
           card.country == battingController->GetCountryName() &&
           MatchManager::IsMyCareerBatsmanRetired() && card.id == MatchManager::CAREER_BATSMAN_ID;
}

void BatsmanExitCutScene::StartBatsmenExitScene(const Asset<Sprite>& flagSprite,
                                                const Score::BatsmanScore& card,
                                                BATSMAN_EXIT_FINISH_CALLBACK callback) {
    batsmanExitSceneCoroutine.Stop();
    // Stopping the coroutine skips the End at its bottom, so the stage is closed here before Begin
    // opens it again.
    stage.End();
    stage.Begin(*this, *cameraManager);
    // The scene opens clean: the last ball's runs are not left over its first frames.
    if (RunEffectsAnim::Instance) RunEffectsAnim::Instance->HideRunsBurst();
    // Detached before it is moved, or the ball would go on following the node that carried it.
    ball->node->SetParent(nullptr);
    ball->SetPosition(GroundLocation(ball->Position()));
    if (IsRetiringCareerBatsman(card)) {
        log::Info("Retire Exit");
        // The callback is moved into just one of the two coroutines; flag and card are copied,
        // because the caller's objects may be gone before the scene ends.
        batsmanExitSceneCoroutine =
            StartRoutine(RetireBatsmenExitSceneCoroutine(flagSprite, card, std::move(callback)));
    } else {
        batsmanExitSceneCoroutine =
            StartRoutine(BatsmenExitSceneCoroutine(flagSprite, card, std::move(callback)));
    }
}

void BatsmanExitCutScene::Fill(const Asset<Sprite>& flagSprite, const Score::BatsmanScore& card) {
    if (flag) {
        // An empty flag would show as a blank tile.
        flag->SetSprite(flagSprite);
        flag->node->SetActive(bool(flagSprite));
    }
    Say(batsmanName, card.name);
    Say(country, card.country);
    Say(wicketBy, card.wicketBy);
    Say(runs, std::to_string(card.runs));
    Say(balls, std::to_string(card.balls));
    Say(fours, std::to_string(card.fours));
    Say(sixes, std::to_string(card.sixes));
    Say(strikeRate, score_texts::StrikeRate(card.strikeRate));
}

void BatsmanExitCutScene::ShowCard(bool shown) {
    if (uiHolder) uiHolder->SetActive(shown);
}

Routine BatsmanExitCutScene::BatsmenExitSceneCoroutine(Asset<Sprite> flagSprite,
                                                       Score::BatsmanScore card,
                                                       BATSMAN_EXIT_FINISH_CALLBACK callback) {
    using Comment = CommentryManager::Comment;
    cameraManager->EnableCutSceneCamera();
    // Worked out once, so that the voice, the duck, the batsman and the camera agree: a score of 0
    // gives DuckOut and the duck, 50 the frustrated set, 51 the proud one.
    const BatsmanMood mood = MoodOf(card.runs);
    commentryManager->Play(mood == BatsmanMood::Shame        ? Comment::DuckOut
                           : mood == BatsmanMood::Frustrated ? Comment::OutBatsmanFrustrated
                                                             : Comment::OutBatsmanProud);
    // Set both ways, so a duck left on by an earlier scene goes off for a batsman who scored.
    if (duck) duck->SetActive(mood == BatsmanMood::Shame);
    battingController->CutSceneBatsmanExitBegin(card.id, mood);
    cameraManager->cutSceneCamera->BatsmanExit(mood);
    fielderController->CutSceneFieldersCheeringBegin();
    ShowCard(true);
    Fill(flagSprite, card);
    co_await CutSceneStage::Showing(SHOW_TIME);
    ShowCard(false);
    co_await Seconds(kClosingPause);
    battingController->CutSceneBatsmanExitEnd(card.id);
    fielderController->CutSceneFieldersCheeringEnd();
    stage.End();
    if (callback) callback();
}

Routine BatsmanExitCutScene::RetireBatsmenExitSceneCoroutine(
    Asset<Sprite> flagSprite, Score::BatsmanScore card, BATSMAN_EXIT_FINISH_CALLBACK callback) {
    cameraManager->EnableCutSceneCamera();
    cameraManager->cutSceneCamera->Play(CutSceneCamera::Shot::RetireBatsmanExit);
    battingController->CutSceneRetireBatsmanExitBegin(card.id);
    fielderController->CutSceneFieldersRetireBatsmanExit();
    ShowCard(true);
    Fill(flagSprite, card);
    // Polled each frame because the card and the walk end at different times: the card goes just
    // after 3 seconds, the walk at 20, and the closing pause brings the whole to about 21. Hiding
    // the card again on later frames changes nothing.
    for (const double start = Time::Now(); Time::Now() - start < RETIRE_BATSMAN_EXITSHOW_TIME;) {
        if (Time::Now() - start > RETIRE_BATSMAN_UISHOW_TIME) ShowCard(false);
        co_await NextFrame();
    }
    // Covers a long frame that jumps from before the 3 second mark to past the 20 second one, when
    // the loop ends without hiding the card.
    ShowCard(false);
    co_await Seconds(kClosingPause);
    battingController->CutSceneRetireBatsmanExitEnd(card.id);
    fielderController->CutSceneFieldersCheeringEnd();
    // Over the crowd's own loop, which goes on for the rest of the match.
    if (soundManager) soundManager->PlaySoundOnce(SoundType::AudienceNoise);
    stage.End();
    if (callback) callback();
}

}  // namespace game

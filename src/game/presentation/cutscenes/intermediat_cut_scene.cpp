/*
 * Runs two independent tracks, the staged scenes and the commentary box, each with a routine
 * handle and a callback of its own. Both borrow one stage, which begins with the first holder and
 * ends with the last. A scene routine switches to the cut-scene camera, starts the players' acts,
 * waits for time or a tap, ends the acts and then goes through Finish. Starting a track again
 * stops its earlier routine and frees its hold first.
 */
#include "game/presentation/cutscenes/intermediat_cut_scene.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "game/batting/ball/ball.h"
#include "game/batting/controller/batting_controller.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/foundation/scene_glue/misc_manager.h"
#include "game/match/director/match_manager.h"
#include "game/match/score/score_controller.h"
#include "game/presentation/cameras/camera_manager.h"
#include "game/presentation/cameras/cut_scene_camera.h"
#include "game/presentation/cutscenes/dugout_manager.h"
#include "game/presentation/stadium/curtain.h"
#include "platform/storage/prefs.h"

namespace game {

REGISTER(IntermediatCutScene);

namespace {

using Scene = IntermediatCutScene::Scene;
using Shot = CutSceneCamera::Shot;
using Comment = CommentryManager::Comment;

// The closing pause follows the timed part of a scene and is not cut short by a tap.
constexpr float kClosingPause = 1, kDugoutClosingPause = 0.5f, kAfterSledgingTap = 0.1f;
constexpr float kCheerLeadersOff = 4, kCommentatorsOff = 6;
/// Seconds into the sledging at which the commentary takes it up again, and ends it.
constexpr float kSledgingAgainFrom = 8, kSledgingAgainTo = 12, kSledgingEndFrom = 17,
                kSledgingEndTo = 22;
constexpr int kHindi = 2;
/// Who holds the stage.
constexpr unsigned kScene = 1, kCommentary = 2;

}  // namespace

// A scene that is not one of the dugout's gives NA, which SceneRoutine's default case passes on to
// the dugout.
DugoutPlayers::Reaction IntermediatCutScene::DugoutReaction(Scene scene) {
    switch (scene) {
        case Scene::Dugout_Neutral: return Reaction::Watch;
        case Scene::Dugout_Happy: return Reaction::Boundary;
        case Scene::Dugout_Win: return Reaction::Win;
        case Scene::Dugout_Wicket: return Reaction::WicketReady;
        case Scene::Dugout_Discussion: return Reaction::Discussion;
        case Scene::Dugout_Century: return Reaction::HalfCentury;
        default: return Reaction::NA;
    }
}

// Cheerleaders who may not appear count as a scene finished at once, so the callback runs before
// this returns. For CommentaryDiscussion, or a value outside the range of scenes, nothing starts
// and the callback is not called.
void IntermediatCutScene::StartScene(Scene scene, SCENE_FINISH_CALLBACK callback) {
    sceneCoroutine.Stop();
    // Frees the hold of the run just stopped, which can no longer reach Finish. The commentary's
    // hold, if there is one, stays.
    LeaveStage(kScene);
    const bool cheerLeaders = scene == Scene::CheerLeaders4 || scene == Scene::CheerLeaders6;
    if (cheerLeaders && (matchManager->IsNonProfMatch() ||
                         platform::Prefs::GetInt("PREFS_ENABLE_CHEERLEADERS", 1) == 0 ||
                         matchManager->IsMultiplayerMode())) {
        if (callback) callback();
        return;
    }
    // The commentary box has a start of its own.
    if (scene == Scene::CommentaryDiscussion || static_cast<int>(scene) < 0 ||
        scene > Scene::BowlerFaceOffChallengeBatsman)
        return;
    // Taken before the routine starts, since the routine switches the camera and the stage has to
    // note the view before that.
    TakeStage(kScene);
    sceneCoroutine = StartRoutine(SceneRoutine(scene, std::move(callback)));
}

Routine IntermediatCutScene::SceneRoutine(Scene scene, SCENE_FINISH_CALLBACK callback) {
    switch (scene) {
        case Scene::BowlerNotHappy:
            co_return co_await PlayerNotHappyScene(PlayerNotHappy::Bowler, std::move(callback));
        case Scene::CaptainNotHappy:
            co_return co_await PlayerNotHappyScene(PlayerNotHappy::Captain, std::move(callback));
        case Scene::BowlerFaceOffChallengeBatsman:
            // The face-off is the bowler's displeasure, filmed the same way.
            co_return co_await PlayerNotHappyScene(PlayerNotHappy::Bowler, std::move(callback));
        case Scene::StrikerRelaxing: co_return co_await StrikerRelaxingScene(std::move(callback));
        case Scene::BatsmenDiscussion:
            co_return co_await BatsmenDiscussionScene(std::move(callback));
        case Scene::BowlerSettingField:
            co_return co_await BowlerFieldSetupScene(std::move(callback));
        case Scene::CaptainBowlerDiscussion:
            co_return co_await CaptainBowlerDiscussionScene(std::move(callback));
        case Scene::CheerLeaders4:
        case Scene::CheerLeaders6: co_return co_await CheerLeadersScene(std::move(callback));
        case Scene::BowlerSledingBatsman:
            co_return co_await SledgingScene(true, std::move(callback));
        case Scene::BatsmanSledgingBowler:
            co_return co_await SledgingScene(false, std::move(callback));
        case Scene::CameraFocusGrass: co_return co_await CameraFocusGrassScene(std::move(callback));
        default: co_return co_await DugoutScene(DugoutReaction(scene), std::move(callback));
    }
}

// Accepts CommentaryDiscussion alone; another scene still stops the commentary that is running,
// but starts nothing and does not call back.
void IntermediatCutScene::StartCommentaryScene(Scene scene, SCENE_FINISH_CALLBACK callback,
                                               Comment comment) {
    commentarySceneCoroutine.Stop();
    LeaveStage(kCommentary);
    if (scene != Scene::CommentaryDiscussion) return;
    TakeStage(kCommentary);
    commentarySceneCoroutine = StartRoutine(CommentaryScene(std::move(callback), comment));
}

// Started without keeping a handle, so it runs on beside the scene that started it and can outlast
// it.
Routine IntermediatCutScene::DisableObjAfterDelay(Ref<Node> object, float delay) {
    co_await Seconds(delay);
    if (object) object->SetActive(false);
}

void IntermediatCutScene::DropBall() {
    // Detached first, so that no parent carries the ball away from the place it is then given.
    ball->node->SetParent(nullptr);
    ball->SetPosition(GroundLocation(ball->Position()));
}

// Holders are bits: a scene sets 1, the commentary joining it makes 3, and the scene leaving makes
// 2, with the stage still borrowed. Only the first holder calls Begin; a second call would note a
// scene's cameras as the match's.
void IntermediatCutScene::TakeStage(unsigned holder) {
    if (!stageHolders) stage.Begin(*this, *cameraManager);
    stageHolders |= holder;
}

void IntermediatCutScene::LeaveStage(unsigned holder) {
    // Only the commentary box turns the sun.
    if (holder == kCommentary) SetCommentaryLightingOFF();
    // A holder that has already left, or never came, changes nothing here, so the starts can call
    // this without asking.
    if (!(stageHolders & holder)) return;
    stageHolders &= ~holder;
    if (!stageHolders) stage.End();
}

void IntermediatCutScene::Finish(const SCENE_FINISH_CALLBACK& callback) {
    // The hold is given up before the callback, which may start the next scene: that scene then
    // takes the stage anew, and nothing after the callback can take it away.
    LeaveStage(kScene);
    if (callback) callback();
}

// Ends a scene that has no one to film. The callback still runs, so whoever waits for the scene
// goes on.
void IntermediatCutScene::NotFound(const SCENE_FINISH_CALLBACK& callback) {
    log::Error("Player not found!");
    LeaveStage(kScene);
    if (callback) callback();
}

// The captain's case has a line of commentary; the bowler's, which also serves the face-off, has
// none.
Routine IntermediatCutScene::PlayerNotHappyScene(PlayerNotHappy who,
                                                 SCENE_FINISH_CALLBACK callback) {
    cameraManager->EnableCutSceneCamera();
    DropBall();
    Ref<IPlayer> player;
    if (who == PlayerNotHappy::Captain) {
        commentryManager->Play(Comment::CaptainNotHappy);
        player = fielderController->CutSceneCaptainNotHappyBegin();
    } else {
        player = fielderController->CutSceneBowlerNotHappyBegin();
    }
    // The camera call below reads the player's avatar and look target, so he must be there by now.
    if (!player) co_return NotFound(callback);
    cameraManager->cutSceneCamera->PlayerNotHappy(player->Avatar(), player->LookTarget());
    co_await CutSceneStage::Showing(BOWLER_NOT_HAPPY_SHOW_TIME);
    co_await Seconds(kClosingPause);
    // The casts give both branches the type void, which the conditional needs if the two calls
    // return different types.
    who == PlayerNotHappy::Captain ? (void)fielderController->CutSceneCaptainNotHappyEnd()
                                   : (void)fielderController->CutSceneBowlerNotHappyEnd();
    Finish(callback);
}

// Three controllers take part, and each Begin has its End after the pause, so the men hold their
// poses until the scene is about to close.
Routine IntermediatCutScene::StrikerRelaxingScene(SCENE_FINISH_CALLBACK callback) {
    cameraManager->EnableCutSceneCamera();
    cameraManager->cutSceneCamera->StrikerRelaxing();
    fielderController->CutSceneBatsmanRelaxingBegin();
    bowlingController->CutSceneBowlerWarmUpBegin(batsmanRelaxingBowlerPosition);
    battingController->CutSceneStrikerRelaxingBegin();
    co_await CutSceneStage::Showing(STRIKER_RELAX_SHOW_TIME);
    co_await Seconds(kClosingPause);
    battingController->CutSceneStrikerRelaxingEnd();
    fielderController->CutSceneBatsmanRelaxingEnd();
    bowlingController->CutSceneBowlerWarmUpEnd();
    Finish(callback);
}

// The test on the runs comes before the camera is switched or a player posed, so that way out
// needs no End calls.
Routine IntermediatCutScene::BatsmenDiscussionScene(SCENE_FINISH_CALLBACK callback) {
    // Nothing left to chase, nothing to talk over.
    if (matchManager->scoreController->RunsNeeded() <= 0) co_return Finish(callback);
    cameraManager->EnableCutSceneCamera();
    cameraManager->cutSceneCamera->Play(Shot::BatsmenDiscussion);
    fielderController->CutSceneBatsmanRelaxingBegin();
    bowlingController->CutSceneBowlerWarmUpBegin(batsmanRelaxingBowlerPosition);
    battingController->CutSceneBatsmenDiscussionBegin();
    co_await CutSceneStage::Showing(BATSMEN_DISCUSSION_SHOW_TIME);
    co_await Seconds(kClosingPause);
    battingController->CutSceneBatsmenDiscussionEnd();
    fielderController->CutSceneBatsmanRelaxingEnd();
    bowlingController->CutSceneBowlerWarmUpEnd();
    Finish(callback);
}

Routine IntermediatCutScene::BowlerFieldSetupScene(SCENE_FINISH_CALLBACK callback) {
    // The camera is switched before the bowler is asked for; if he is missing, NotFound gives up
    // the hold, and the stage puts the rigs back once no one else holds it.
    cameraManager->EnableCutSceneCamera();
    const Ref<IPlayer> bowler =
        fielderController->CutSceneBowlerFieldSetupBegin(bowlerFieldSettingBowlerPosition);
    if (!bowler) co_return NotFound(callback);
    cameraManager->cutSceneCamera->BowlerFieldSetup(bowler->Avatar(), bowler->LookTarget());
    co_await CutSceneStage::Showing(BOWLER_FIELD_SETUP_SHOW_TIME);
    co_await Seconds(kClosingPause);
    fielderController->CutSceneBowlerFieldSetupEnd();
    Finish(callback);
}

Routine IntermediatCutScene::CaptainBowlerDiscussionScene(SCENE_FINISH_CALLBACK callback) {
    cameraManager->EnableCutSceneCamera();
    Ref<IPlayer> captain, bowler;
    // Fills in captain and bowler, which are empty until then. Both are needed for the shot, and
    // the same two go to the End call.
    fielderController->CutSceneCaptainBowlerDiscussionBegin(captainBowlerDiscussionCaptainPosition,
                                                            captainBowlerDiscussionBowlerPosition,
                                                            captain, bowler);
    if (!captain || !bowler) co_return NotFound(callback);
    cameraManager->cutSceneCamera->CaptainBowlerDiscussion(captainBowlerDiscussionStagePosition,
                                                           captainBowlerDiscussionLookTarget);
    co_await CutSceneStage::Showing(CAPTAIN_BOWLER_DISCUSSION_SHOW_TIME);
    co_await Seconds(kClosingPause);
    fielderController->CutSceneCaptainBowlerDiscussionEnd(captain, bowler);
    Finish(callback);
}

Routine IntermediatCutScene::CheerLeadersScene(SCENE_FINISH_CALLBACK callback) {
    cameraManager->EnableCutSceneCamera();
    if (CheerLeadersObj) CheerLeadersObj->SetActive(true);
    MiscManager::PlayCheerLeadersMusic();
    cameraManager->cutSceneCamera->Play(Shot::CheerLeadersDanceFocus);
    // Noted before the wait, because Showing does not tell whether the time ran out or a tap ended
    // it: a time still before this one means a tap.
    const double end = Time::Now() + CHEER_LEADERS_DANCE_SHOW_TIME;
    co_await CutSceneStage::Showing(CHEER_LEADERS_DANCE_SHOW_TIME);
    // After a tap the dancers go 4 seconds later. Without one, only the routine after the pause
    // takes them off, 1 + 4 = 5 seconds after the show's end. Either way they are still there when
    // the scene finishes.
    if (Time::Now() < end) StartRoutine(DisableObjAfterDelay(CheerLeadersObj, kCheerLeadersOff));
    co_await Seconds(kClosingPause);
    StartRoutine(DisableObjAfterDelay(CheerLeadersObj, kCheerLeadersOff));
    Finish(callback);
}

// Both directions share the shot and the acts of bowler and striker. The fielders' reactions and
// the commentary belong to the bowler's sledging alone.
Routine IntermediatCutScene::SledgingScene(bool byBowler, SCENE_FINISH_CALLBACK callback) {
    cameraManager->EnableCutSceneCamera();
    cameraManager->cutSceneCamera->Play(Shot::BowlerSledgingBatsman);
    if (byBowler) fielderController->CutSceneFieldersReactingToSledging();
    bowlingController->CutSceneBowlerSledgingBatsmanBegin();
    battingController->CutSceneStrikerReactingToSledgingBegin();
    if (byBowler) commentryManager->Play(Comment::SledgingBegin);
    const float length =
        byBowler ? BOWLER_SLEDGING_BATSMAN_SHOW_TIME : BATSMAN_SLEDGING_BOWLER_SHOW_TIME;
    bool tapped = false, spokeAgain = false, spokeEnd = false;
    // Polls by frame instead of using Showing, because the commentary has to speak while the scene
    // runs.
    for (const double start = Time::Now(); Time::Now() - start < length; co_await NextFrame()) {
        if (input::PointerPressed()) {
            tapped = true;
            break;
        }
        const double passed = Time::Now() - start;
        // The loop's own step still waits for the next frame after this, so the batsman's scene
        // does not spin.
        if (!byBowler) continue;
        // The flag lets the line play once, in the first frame inside the window: frames at 7.99
        // and 8.01 seconds speak at 8.01. A frame so long that it skips the window drops the line,
        // and so does a tap at 5 seconds.
        if (!spokeAgain && passed > kSledgingAgainFrom && passed < kSledgingAgainTo) {
            spokeAgain = true;
            commentryManager->Play(Comment::SledgingBegin);
        }
        if (!spokeEnd && passed > kSledgingEndFrom && passed < kSledgingEndTo) {
            spokeEnd = true;
            commentryManager->Play(Comment::SledgingEnd);
        }
    }
    // A tap shortens the pause to 0.1 seconds in the bowler's scene only; the batsman's keeps the
    // full second.
    co_await Seconds(byBowler && tapped ? kAfterSledgingTap : kClosingPause);
    bowlingController->CutSceneBowlerSledgingBatsmanEnd();
    battingController->CutSceneStrikerReactingToSledgingEnd();
    if (byBowler) fielderController->CutSceneFieldersReactingToSledgingEnd();
    Finish(callback);
}

Routine IntermediatCutScene::CameraFocusGrassScene(SCENE_FINISH_CALLBACK callback) {
    cameraManager->EnableCutSceneCamera();
    cameraManager->cutSceneCamera->FocusPitchForMatchInfo();
    // The text is shown only while the scene runs, closing pause included.
    if (grass3DTextContainer) grass3DTextContainer->SetActive(true);
    co_await CutSceneStage::Showing(CAMERAFOCUS_SHOW_TIME);
    co_await Seconds(kClosingPause);
    if (grass3DTextContainer) grass3DTextContainer->SetActive(false);
    Finish(callback);
}

Routine IntermediatCutScene::DugoutScene(Reaction reaction, SCENE_FINISH_CALLBACK callback) {
    cameraManager->EnableCutSceneCamera();
    if (dugoutManager) dugoutManager->ShowDugout(true, reaction);
    cameraManager->cutSceneCamera->Play(Shot::DugoutFocus);
    // A plain wait, so a tap does not end the dugout scene. The dugout is shown before the camera
    // turns to it.
    co_await Seconds(DUGOUT_SHOW_TIME);
    co_await Seconds(kDugoutClosingPause);
    Finish(callback);
}

Routine IntermediatCutScene::CommentaryScene(SCENE_FINISH_CALLBACK callback, Comment comment) {
    // Undone by LeaveStage when it is called for the commentary, here at the end or when a new
    // start interrupts this run.
    SetCommentaryLightingON();
    cameraManager->EnableCutSceneCamera();
    if (Commentators) Commentators->SetActive(true);
    // Only the stored value 2 picks Hindi; any other, and the default of 1, gives the English shot
    // and animation.
    const bool hindi = platform::Prefs::GetInt("PREFS_COMMENTARY_LANG", 1) == kHindi;
    cameraManager->cutSceneCamera->Play(hindi ? Shot::CommentaryFocusHindi
                                              : Shot::CommentaryFocusEnglish);
    if (Commentators) {
        // The search takes in inactive nodes, so an animator on a child that is switched off is
        // found too.
        if (const auto animator = Commentators->GetInChildren<Animator>(Inactive::Include))
            animator->Play(hindi ? "commentary_hindi" : "commentary_english_2");
    }
    commentryManager->Play(comment);
    const double end = Time::Now() + COMMENTARY_SHOW_TIME;
    co_await CutSceneStage::Showing(COMMENTARY_SHOW_TIME);
    // As with the cheerleaders: after a tap they go 6 seconds later, otherwise 1 + 6 = 7 seconds
    // after the show's end.
    if (Time::Now() < end) StartRoutine(DisableObjAfterDelay(Commentators, kCommentatorsOff));
    co_await Seconds(kClosingPause);
    StartRoutine(DisableObjAfterDelay(Commentators, kCommentatorsOff));
    // Finish would give up the scene's hold instead of the commentary's, so the two closing steps
    // are written out here, in the same order.
    LeaveStage(kCommentary);
    if (callback) callback();
}

}  // namespace game

/*
 * Runs the entry scenes of an innings as coroutines. Each one queues its commentary, calls
 * BeginStaging to put the match's screens away and switch to the cutscene camera, sets the players
 * moving through the batting and fielding controllers, waits, undoes those poses and calls
 * EndStaging, which hands the view back and then reports to the caller. Every Begin on a
 * controller needs its matching end before that report. The scenes share one camera snapshot and
 * one set of hidden screens, so they are meant to run one after another.
 */
#include "game/presentation/cutscenes/players_entry_cut_scene.h"

#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/batting/ball/ball.h"
#include "game/batting/controller/batting_controller.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/foundation/config/game_data.h"
#include "game/match/director/match_manager.h"
#include "game/presentation/cameras/camera_manager.h"
#include "game/presentation/cameras/cut_scene_camera.h"
#include "game/presentation/commentary/commentry_manager.h"

namespace game {

REGISTER(PlayersEntryCutScene);

namespace {
constexpr float kAfterTheWalk = 0.1f, kCardDelay = 1;
using Shot = CutSceneCamera::Shot;
}  // namespace

// The ball is detached first so that no parent carries it along, then lowered with x and z kept:
// from (3, 0.5, 10) it goes to (3, -1, 10).
void PlayersEntryCutScene::StartFieldersEntryScene(PLAYERS_ENTRY_FINISH_CALLBACK callback) {
    ball->node->SetParent(nullptr);
    ball->node->SetPosition({ball->Position().x, -1, ball->Position().z});
    fieldersEntrySceneCoroutine.Stop();
    fieldersEntrySceneCoroutine = StartRoutine(FieldersEntrySceneCoroutine(std::move(callback)));
}

void PlayersEntryCutScene::StartBatsmenEntryScene(MatchPlayer striker, MatchPlayer nonStriker,
                                                  Asset<Sprite> flagSprite,
                                                  PLAYERS_ENTRY_FINISH_CALLBACK callback) {
    batsmenEntrySceneCoroutine.Stop();
    // Worked out before the players are moved into a routine, as their ids must not be read after
    // that.
    const bool isCareerBatsman = striker.id == MatchManager::CAREER_BATSMAN_ID ||
                                 nonStriker.id == MatchManager::CAREER_BATSMAN_ID;
    // The guard of honour needs all four: career format, the user's own side batting, the career
    // batsman marked as retired, and him being one of this pair. Otherwise the ordinary entry
    // plays. The flag is not passed on, since that scene shows no name card.
    if (matchManager->matchFormat == GameData::kFormatCareer &&
        battingController->battingTeam.id == matchManager->playerTeamId &&
        MatchManager::IsMyCareerBatsmanRetired() && isCareerBatsman) {
        log::Info("Retire Batsman Entry");
        batsmenEntrySceneCoroutine = StartRoutine(RetireBatsmenEntrySceneCoroutine(
            std::move(striker), std::move(nonStriker), std::move(callback)));
        return;
    }
    batsmenEntrySceneCoroutine = StartRoutine(BatsmenEntrySceneCoroutine(
        std::move(striker), std::move(nonStriker), std::move(flagSprite), std::move(callback)));
}

// The snapshot is taken before the cutscene camera is enabled, or the end would restore the
// cutscene's view. Ending `screens` before beginning again brings back what a scene cut short may
// have left hidden, so those screens are not taken for ones that were already off.
void PlayersEntryCutScene::BeginStaging() {
    stage.Take({});
    screens.End();
    screens.Begin(*this, *cameraManager);
    cameraManager->EnableCutSceneCamera();
}

void PlayersEntryCutScene::EndStaging(const PLAYERS_ENTRY_FINISH_CALLBACK& callback) {
    // The match's own cameras and screens come back, as they were before the scene.
    screens.End();
    stage.Restore();
    // Called last, so that a callback which starts the next scene finds the match's view already
    // restored. It may be empty.
    if (callback) callback();
}

Routine PlayersEntryCutScene::FieldersEntrySceneCoroutine(PLAYERS_ENTRY_FINISH_CALLBACK callback) {
    commentryManager->Queue({CommentryManager::Comment::PitchAssessment});
    BeginStaging();
    cameraManager->cutSceneCamera->Play(Shot::FieldersEntry);
    fielderController->CutSceneFieldersEntryBegin();
    const double until = Time::Now() + FIELDING_TEAM_ENTRY_TIME;
    // A press cuts the walk short, but the brief pause below still follows: untouched, the scene
    // lasts about 5.1 seconds.
    co_await Until([until] { return Time::Now() >= until || input::PointerPressed(); });
    co_await Seconds(kAfterTheWalk);
    fielderController->CutSceneFieldersEntryEnd();
    EndStaging(callback);
}

// A null `flagSprite` leaves the flag as the previous card set it, while a pointer to an empty
// sprite hides it. The style is upper-cased into the caption: "right" becomes "RIGHT HAND
// BATSMAN".
void PlayersEntryCutScene::ShowCard(const MatchPlayer& batsman, const Asset<Sprite>* flagSprite) {
    uiHolder->SetActive(true);
    uiHolderMYCPlayer->SetActive(false);
    if (flagSprite) {
        // An empty flag would show as a blank tile.
        flag->SetSprite(*flagSprite);
        flag->node->SetActive(bool(*flagSprite));
    }
    batsmanName->SetText(batsman.name);
    country->SetText(batsman.country);
    battingStyle->SetText(text::Upper(batsman.battingStyle) + " HAND BATSMAN");
}

Routine PlayersEntryCutScene::BatsmenEntrySceneCoroutine(MatchPlayer striker,
                                                         MatchPlayer nonStriker,
                                                         Asset<Sprite> flagSprite,
                                                         PLAYERS_ENTRY_FINISH_CALLBACK callback) {
    const double start = Time::Now();
    commentryManager->Queue({CommentryManager::Comment::BatsmenEntry});
    BeginStaging();
    cameraManager->cutSceneCamera->Play(Shot::BatsmenEntry);
    battingController->CutSceneBatsmenEntryBegin();
    fielderController->CutSceneFieldersRelaxingBegin();
    // Counted from the start, the non-striker's card appears after 1 second, his part ends at 5,
    // the striker's card replaces it after 6 and the scene ends at 10. Between 5 and 6 the first
    // card stays up. A press ends both parts at once, not just the current one.
    const double strikerFrom = start + NON_STRIKER_SHOW_TIME, end = strikerFrom + STRIKER_SHOW_TIME;
    while (Time::Now() < end && !input::PointerPressed()) {
        const double now = Time::Now();
        if (now < strikerFrom) {
            if (now > start + kCardDelay) ShowCard(nonStriker, &flagSprite);
        } else if (now > strikerFrom + kCardDelay) {
            // No flag is passed, so the one set for the non-striker stays.
            ShowCard(striker, nullptr);
        }
        co_await NextFrame();
    }
    // Reached after a press as well as after the full time, so the poses and cards are cleared
    // either way.
    battingController->CutSceneBatsmenEntryEnd();
    fielderController->CutSceneFieldersRelaxingEnd();
    uiHolder->SetActive(false);
    uiHolderMYCPlayer->SetActive(false);
    EndStaging(callback);
}

// Unlike the other two entries this one cannot be skipped: it holds for its full 6 seconds
// whatever is pressed.
Routine PlayersEntryCutScene::RetireBatsmenEntrySceneCoroutine(
    MatchPlayer striker, MatchPlayer nonStriker, PLAYERS_ENTRY_FINISH_CALLBACK callback) {
    commentryManager->Queue({CommentryManager::Comment::BatsmenEntry});
    BeginStaging();
    cameraManager->cutSceneCamera->Play(Shot::RetireBatsmanEnter);
    uiHolder->SetActive(false);
    battingController->CutSceneRetireBatsmanEnterBegin(MatchManager::CAREER_BATSMAN_ID);
    // The partner is whichever of the two is not the career batsman; if the striker is, the
    // non-striker's id is passed.
    battingController->CutSceneNonRetireBatsmanEnterBegin(
        striker.id == MatchManager::CAREER_BATSMAN_ID ? nonStriker.id : striker.id);
    fielderController->CutSceneFieldersGaurdOfHonor();
    co_await Seconds(RETIRE_BATSMAN_ENTRY);
    battingController->CutSceneBatsmenEntryEnd();
    // The guard of honour's own end puts the fielders back; the relaxing one would leave them
    // where the guard stood.
    fielderController->CutSceneFieldersGaurdOfHonorEnd();
    uiHolder->SetActive(false);
    EndStaging(callback);
}

}  // namespace game

/*
 * Celebrates a fifty or a hundred and calls back when it is over. A start call detaches the ball,
 * stops the previous scene, resets the stage and launches one of three coroutines. Each begins the
 * batsman's and fielders' parts, shows the score card, waits out its time and awaits Close, which
 * ends those parts and may add the dugout. The stage stays open until Close has finished, and the
 * callback comes after that.
 */
#include "game/presentation/cutscenes/batsman_show_off_cut_scene.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/batting/ball/ball.h"
#include "game/batting/controller/batting_controller.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/foundation/config/game_data.h"
#include "game/match/director/match_manager.h"
#include "game/match/score/score_texts.h"
#include "game/presentation/cameras/camera_manager.h"
#include "game/presentation/cameras/cut_scene_camera.h"
#include "game/presentation/cutscenes/dugout_manager.h"
#include "game/presentation/stadium/curtain.h"
#include "platform/storage/prefs.h"

namespace game {

REGISTER(BatsmanShowOffCutScene);

namespace {

constexpr float kClosingPause = 1, kDugoutTime = 4;
/// The card of a hundred shows for the last seconds of the scene.
constexpr float kCenturyCardTime = 5;
/// A career match's hundred is shorter; the alternative celebration longer.
constexpr float kCareerCenturyCut = 3, kAlternativeCenturyExtra = 6;
// The alternative celebration is chosen when the draw equals kAlternativeDraw, so the draw's range
// has to include that value.
constexpr int kAlternativeDraw = 3, kDraws = 4;

void Say(const OptionalRef<ui::Label>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

}  // namespace

// Career is tested first, so its hundred lasts 9 - 3 = 6 seconds with either celebration.
// Elsewhere the plain one lasts 9 and the alternative 9 + 6 = 15.
float BatsmanShowOffCutScene::CenturyLength(int matchFormat, bool alternative) {
    if (matchFormat == GameData::kFormatCareer) return FULCEN_SHOW_TIME - kCareerCenturyCut;
    return alternative ? FULCEN_SHOW_TIME + kAlternativeCenturyExtra : FULCEN_SHOW_TIME;
}

void BatsmanShowOffCutScene::StartBatsmanShowOffScene(Century century,
                                                      const Asset<Sprite>& flagSprite,
                                                      const Score::BatsmanScore& card,
                                                      BATSMAN_SHOW_OFF_FINISH_CALLBACK callback) {
    ball->node->SetParent(nullptr);
    ball->SetPosition(GroundLocation(ball->Position()));
    batsmanShowOffSceneCoroutine.Stop();
    // A scene cut short takes its card down and gives the match back, even when no other
    // follows.
    if (uiHolder) uiHolder->SetActive(false);
    stage.End();
    // Checked after the clean-up, so an unhandled value still ends the running scene but opens no
    // stage.
    if (century != Century::Full && century != Century::Half) return;
    stage.Begin(*this, *cameraManager);
    batsmanShowOffSceneCoroutine =
        StartRoutine(century == Century::Full
                         ? BatsmanCenturySceneCoroutine(flagSprite, card, std::move(callback))
                         : BatsmanHalfCenturySceneCoroutine(flagSprite, card, std::move(callback)));
}

void BatsmanShowOffCutScene::StartBatsmanFullCenturyScene(
    const Asset<Sprite>& flagSprite, const Score::BatsmanScore& card,
    BATSMAN_SHOW_OFF_FINISH_CALLBACK callback) {
    ball->node->SetParent(nullptr);
    ball->SetPosition(GroundLocation(ball->Position()));
    batsmanShowOffSceneCoroutine.Stop();
    stage.End();
    stage.Begin(*this, *cameraManager);
    batsmanShowOffSceneCoroutine =
        StartRoutine(BatsmanFullCenturySceneCoroutine(flagSprite, card, std::move(callback)));
}

// The hundred's loops call this on every frame of the last seconds, so it must stay repeatable: it
// sets state and text and starts nothing.
void BatsmanShowOffCutScene::ShowCard(const Asset<Sprite>& flagSprite,
                                      const Score::BatsmanScore& card) {
    if (uiHolder) uiHolder->SetActive(true);
    // This batsman is not out: the duck and, further down, the wicket line are cleared.
    if (duck) duck->SetActive(false);
    if (flag) {
        // An empty flag would show as a blank tile.
        flag->SetSprite(flagSprite);
        flag->node->SetActive(bool(flagSprite));
    }
    Say(batsmanName, card.name);
    Say(country, card.country);
    Say(wicketBy, "");
    Say(runs, std::to_string(card.runs));
    Say(balls, std::to_string(card.balls));
    Say(fours, std::to_string(card.fours));
    Say(sixes, std::to_string(card.sixes));
    Say(strikeRate, score_texts::StrikeRate(card.strikeRate));
}

void BatsmanShowOffCutScene::Begin() {
    cameraManager->EnableCutSceneCamera();
}

// Runs inside the calling coroutine through co_await, so the caller's stage.End waits for it. It
// takes about 1 second, or 1 + 4 = 5 with the dugout, which makes a fifty 8 + 5 = 13 seconds long.
Task<void> BatsmanShowOffCutScene::Close(int batsmanId, bool century) {
    if (uiHolder) uiHolder->SetActive(false);
    co_await Seconds(kClosingPause);
    // The flag must match the Begin call that the scene made, since the two celebrations have
    // separate ends.
    century ? battingController->CutSceneBatsmanFullCenturyEnd(batsmanId)
            : battingController->CutSceneBatsmanHalfCenturyEnd(batsmanId);
    fielderController->CutSceneFieldersRelaxingEnd();
    // Skipped when no dugout is set or the match does not allow one. A hundred gets the
    // HalfCentury reaction as well.
    if (dugoutManager && matchManager->IsDugoutEligible()) {
        dugoutManager->ShowDugout(true, DugoutPlayers::Reaction::HalfCentury);
        cameraManager->cutSceneCamera->Play(CutSceneCamera::Shot::DugoutFocus);
        co_await Seconds(kDugoutTime);
    }
}

Routine BatsmanShowOffCutScene::BatsmanHalfCenturySceneCoroutine(
    Asset<Sprite> flagSprite, Score::BatsmanScore card, BATSMAN_SHOW_OFF_FINISH_CALLBACK callback) {
    Begin();
    battingController->CutSceneBatsmanHalfCenturyBegin(card.id);
    cameraManager->cutSceneCamera->Play(CutSceneCamera::Shot::BatsmanShowOff_HalfCentury);
    fielderController->CutSceneFieldersRelaxingBegin();
    ShowCard(flagSprite, card);
    co_await Seconds(HALFCEN_SHOW_TIME);
    co_await Close(card.id, false);
    stage.End();
    if (callback) callback();
}

Routine BatsmanShowOffCutScene::BatsmanCenturySceneCoroutine(
    Asset<Sprite> flagSprite, Score::BatsmanScore card, BATSMAN_SHOW_OFF_FINISH_CALLBACK callback) {
    Begin();
    const bool alternative = Random().Range(0, kDraws) == kAlternativeDraw;
    // 1 stands for the alternative celebration and 0 for the plain one; the same flag feeds the
    // length below, so outside career matches the wait follows the celebration.
    battingController->CutSceneBatsmanFullCenturyBegin(card.id, alternative ? 1 : 0);
    // The hundred uses the fifty's camera moves.
    cameraManager->cutSceneCamera->Play(CutSceneCamera::Shot::BatsmanShowOff_HalfCentury);
    fielderController->CutSceneFieldersRelaxingBegin();
    // The format comes from the stored preferences, with 1 as the default when none is stored.
    const float length =
        CenturyLength(platform::Prefs::GetInt(GameData::PREFS_MATCH_FORMAT, 1), alternative);
    // Waits frame by frame so that the card can come up late: with 5 seconds left, which is second
    // 4 of 9, second 10 of 15 or second 1 of a career match's 6.
    for (const double start = Time::Now(); Time::Now() - start < length;) {
        if (length - (Time::Now() - start) <= kCenturyCardTime) ShowCard(flagSprite, card);
        co_await NextFrame();
    }
    co_await Close(card.id, true);
    stage.End();
    if (callback) callback();
}

Routine BatsmanShowOffCutScene::BatsmanFullCenturySceneCoroutine(
    Asset<Sprite> flagSprite, Score::BatsmanScore card, BATSMAN_SHOW_OFF_FINISH_CALLBACK callback) {
    Begin();
    battingController->CutSceneBatsmanFullCenturyBegin(card.id, 0);
    cameraManager->cutSceneCamera->Play(CutSceneCamera::Shot::BatsmanShowOff_FullCentury);
    fielderController->CutSceneFieldersRelaxingBegin();
    // The same late card with a fixed length: neither the format nor a draw is consulted, so it
    // shows from second 4 of 9.
    for (const double start = Time::Now(); Time::Now() - start < FULCEN_SHOW_TIME;) {
        if (FULCEN_SHOW_TIME - (Time::Now() - start) <= kCenturyCardTime)
            ShowCard(flagSprite, card);
        co_await NextFrame();
    }
    co_await Close(card.id, true);
    stage.End();
    if (callback) callback();
}

}  // namespace game

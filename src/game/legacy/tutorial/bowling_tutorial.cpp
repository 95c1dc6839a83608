/*
 * Leads the user through the choices of a bowler, one hint after another. `StartPlay` points at
 * the fielder radar; a tap elsewhere or the closing of the radar leads to `SideStep`, which hints
 * at the side and, after a while, at the kind of ball. From there the match drives it, through the
 * `PlayerSelected...` calls. Time is not frozen here, and routines that go on after a wait look at
 * `tutorialEnabled` again, since it may have been cleared meanwhile.
 */
#include "game/legacy/tutorial/bowling_tutorial.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "game/bowling_fielding/bowling/pitch_indicator.h"
#include "game/foundation/config/game_data.h"

namespace game {

namespace {

/// Game seconds.
constexpr float kStepDelay = 0.1f, kAfterRadarClosed = 1, kSideHintSeconds = 5;

}  // namespace

REGISTER(BowlingTutorial);

// May be called again to change the flag; only the first call registers the callback, which stays
// registered while the tutorial is off.
void BowlingTutorial::Initialize(bool enabled) {
    tutorialEnabled = enabled;
    // Once: a second listener would step through the hints twice.
    if (listening) return;
    listening = true;
    fieldingProfileSelector->RegisterFPSEventCallback(
        WhileAlive(this, &BowlingTutorial::FieldingProfileSelecterCallback));
}

void BowlingTutorial::EnableTutorial(bool enable) {
    tutorialEnabled = enable;
    if (enable) return;
    textAnimator->Play(hideTutorialAnimStr);
    visualAnimator->Play(hideVisualAnimationsAnimStr);
    groundRadarAnimator->Play(hideGroundRadarAnimStr);
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
}

void BowlingTutorial::ShowText(std::string text) {
    contentText->SetText(std::move(text));
    textAnimator->Play(showTutorialAnimStr);
}

void BowlingTutorial::BlipText(std::string text) {
    // Only the latest text may arrive: if two hints come within 0.25 s, the first is dropped
    // instead of replacing the second.
    blip.Stop();
    blip = StartRoutine(BlipThenShow(std::move(text)));
}

Routine BowlingTutorial::BlipThenShow(std::string text) {
    textAnimator->Play(blipTextAnimStr);
    co_await Seconds(BLIP_TEXT_SHOW_DELAY);
    ShowText(std::move(text));
}

Routine BowlingTutorial::WaitForTime(StopOnTapCallback callback, float seconds,
                                     bool waitUntilInterrupt) {
    // In this mode `seconds` is not used, which is why callers pass 0.
    if (waitUntilInterrupt) {
        while (!input::PointerPressed()) co_await NextFrame();
    } else {
        co_await Seconds(seconds);
    }
    if (callback) callback();
}

void BowlingTutorial::StartPlay() {
    wait.Stop();
    ShowText(SELECT_FIELDER_SETUP_TEXT);
    uiInputShield->SetActive(true);
    groundRadarAnimator->Play(showGroundRadarAnimStr);
    wait = StartRoutine(WaitForTime(WhileAlive(this, &BowlingTutorial::SetupTapped), 0, true));
}

// A tap has three outcomes: with the radar already open it is ignored, on the radar it opens it,
// and anywhere else it passes over the field setting and goes straight to the side.
void BowlingTutorial::SetupTapped() {
    if (fieldingProfileSelector->IsActive()) return;
    // That tap opened the radar, whose closing goes on from here.
    if (fieldingProfileSelector->CheckFieldingProfileSelectorClicked(input::PointerPosition()))
        return;
    uiInputShield->SetActive(false);
    groundRadarAnimator->Play(hideGroundRadarAnimStr);
    steps = StartRoutine(SideStep(0));
}

void BowlingTutorial::FieldingProfileSelecterCallback(FieldingProfileSelector::FPSEvent event) {
    if (event != FieldingProfileSelector::FPSEvent::Closed) return;
    groundRadarAnimator->Play(hideGroundRadarAnimStr);
    // The side hint follows after 1 + 0.1 = 1.1 game seconds; from `SetupTapped` it takes only the
    // 0.1.
    steps = StartRoutine(SideStep(kAfterRadarClosed));
}

Routine BowlingTutorial::SideStep(float delay) {
    if (delay > 0) co_await Seconds(delay);
    if (!tutorialEnabled) co_return;
    co_await Seconds(kStepDelay);
    if (!tutorialEnabled) co_return;
    // `SetupTapped` has lowered the shield only if the radar was passed over; after the radar
    // closes, this is where it goes.
    uiInputShield->SetActive(false);
    // Ends what is left of the wait for a tap, so that it cannot start a second `SideStep`, and
    // frees the handle for the timer below.
    wait.Stop();
    BlipText(SELECT_BOWLING_DIRECTION_TEXT);
    wait = StartRoutine(WaitForTime(WhileAlive(this, &BowlingTutorial::ShowVariationHint),
                                    kSideHintSeconds, false));
}

void BowlingTutorial::ShowVariationHint() {
    if (tutorialEnabled) BlipText(SELECT_BOWLING_VARIATION_TEXT);
}

void BowlingTutorial::PlayerSelectedBallToBowl() {
    if (!tutorialEnabled) return;
    BlipText(SELECT_PITCH_AND_DIRECTION_TEXT);
    steps = StartRoutine(ShowMoveHint());
}

Routine BowlingTutorial::ShowMoveHint() {
    // 0.25 + 0.1 = 0.35 s, just past the blip, so the new text is up before the picture of the
    // move joins it.
    co_await Seconds(BLIP_TEXT_SHOW_DELAY + kStepDelay);
    // With the pitch indicator already active, the user has no need to be shown how to move it.
    if (!tutorialEnabled || pitchIndicator->IsActive()) co_return;
    visualAnimator->Play(showMoveAnimStr);
    // Stops the 5 second timer of `SideStep`, whose hint on the kind of ball would otherwise
    // replace the present text.
    wait.Stop();
    co_await Seconds(kStepDelay);
    if (!tutorialEnabled) co_return;
    // Started after one more short delay, so a press made before that does not hide the picture.
    wait = StartRoutine(WaitForTime(WhileAlive(this, &BowlingTutorial::MoveHintTapped), 0, true));
}

void BowlingTutorial::MoveHintTapped() {
    visualAnimator->Play(hideMoveAnimStr);
}

// The flag is not checked here, unlike in `PlayerSelectedBallToBowl`, so this is to be called only
// while the tutorial is on.
void BowlingTutorial::PlayerSelectedPitchAndDirection() {
    BlipText(SELECT_BOWLING_SPEED_TEXT);
    visualAnimator->Play(showTapAnyWhereAnimStr);
}

// The last step: text and picture go, and no routine is started to follow them.
void BowlingTutorial::PlayerSelectedBowlingSpeed() {
    textAnimator->Play(hideTutorialAnimStr);
    visualAnimator->Play(hideTapAnyWhereAnimStr);
}

}  // namespace game

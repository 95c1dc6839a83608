/*
 * Teaches one ball of batting through hints that run as routines beside the match. The bowler's
 * run-up brings the hint on moving and then the one on lofting; the delivery starts a watch on the
 * ball that freezes the game when it comes near; the swipe thaws it and a last routine plays the
 * shot at the wanted timing. `playerPlayedShot` and `canPlayedShot` carry the state of the ball
 * between these routines, and `Reset` has to clear them before the next one. The freezes act on
 * the time scale of the whole game, so a path that ends one must put the default back.
 */
#include "game/legacy/tutorial/batting_tutorial.h"

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "game/batting/ball/ball.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/batsman/hit_trigger.h"
#include "game/batting/controller/batting_controller.h"
#include "game/foundation/config/game_data.h"

namespace game {

namespace {

/// Game seconds.
constexpr float kInitialDelay = 1.5f, kCallbackDelay = 0.1f, kRunHintDelay = 1;

}  // namespace

REGISTER(BattingTutorial);

// Turning it on only sets the flag, and hints start with the next event. Turning it off may come
// in the middle of a freeze, hence the time scale. The routines are not stopped: `WaitForBall` and
// a running freeze see the flag on their next frame and end.
void BattingTutorial::EnableTutorial(bool enable) {
    tutorialEnabled = enable;
    if (enable) return;
    textAnimator->Play(hideTutorialAnimStr);
    visualAnimator->Play(hideVisualAnimationsAnimStr);
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
}

void BattingTutorial::ShowText(std::string text) {
    contentText->SetText(std::move(text));
    textAnimator->Play(showTutorialAnimStr);
}

void BattingTutorial::HideText() {
    textAnimator->Play(hideTutorialAnimStr);
}

void BattingTutorial::BlipText() {
    textAnimator->Play(blipTextAnimStr);
}

void BattingTutorial::Pause(float seconds, PAUSE_FINISH_CALLBACK callback, bool initDelay) {
    pause = StartRoutine(PauseForSeconds(seconds, std::move(callback), false, initDelay));
}

// For the hint on moving, with `initDelay` and 10 seconds, the game runs on for 1.5 s, stands
// still for 10 s of real time, and runs 0.1 s more before the callback.
Routine BattingTutorial::PauseForSeconds(float seconds, PAUSE_FINISH_CALLBACK callback,
                                         bool /*interruptedOnTap*/, bool initDelay) {
    if (!tutorialEnabled) co_return;
    if (initDelay) co_await Seconds(kInitialDelay);
    // Frozen, so only the real clock moves on.
    Time::SetScale(0);
    for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) {
        // `EnableTutorial` has already put the time scale back when the flag goes down, so there
        // is nothing to undo.
        if (!tutorialEnabled) co_return;
        co_await NextFrame();
    }
    // The loop can end on the very frame the flag was cleared, without its own check having run
    // again.
    if (!tutorialEnabled) co_return;
    // Has to come before the next wait, which counts game time and would not end at a scale of 0.
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    co_await Seconds(kCallbackDelay);
    if (callback) callback();
}

void BattingTutorial::BowlerStartedBowling() {
    if (!tutorialEnabled) return;
    ShowText(MOVE_STRIKER_TEXT);
    visualAnimator->Play(showMoveStrikerAnimStr);
    // A pause left from before would otherwise run its callback later and hide the hint just
    // shown.
    pause.Stop();
    Pause(MOVE_STRIKER_NOTIFICATION_WAIT_TIME, WhileAlive(this, &BattingTutorial::MoveStrikerShown),
          true);
}

void BattingTutorial::MoveStrikerShown() {
    if (!tutorialEnabled) return;
    visualAnimator->Play(hideMoveStrikerAnimStr);
    HideText();
    hint = StartRoutine(ShowLoftHint());
}

Routine BattingTutorial::ShowLoftHint() {
    // This is the 3 second constant. The one used for the pause below differs from it only in the
    // spelling of "NOTIFICATION" and is 10 seconds.
    co_await Seconds(MOVE_STRIKER_NOTIFICATOIN_WAIT_TIME);
    if (!tutorialEnabled) co_return;
    ShowText(LOFT_SELECTION_TEXT);
    visualAnimator->Play(showLoftRunAnimStr);
    Pause(MOVE_STRIKER_NOTIFICATION_WAIT_TIME, WhileAlive(this, &BattingTutorial::LoftHintShown),
          false);
}

void BattingTutorial::LoftHintShown() {
    HideText();
    visualAnimator->Play(hideLoftRunAnimStr);
}

void BattingTutorial::BallDelivered(Ref<Ball> delivered) {
    // Kept even with the tutorial off, so that `ball` is the current one if it is turned on later.
    ball = delivered;
    if (!tutorialEnabled) return;
    ballWait.Stop();
    ballWait = StartRoutine(WaitForBall());
}

Routine BattingTutorial::WaitForBall() {
    const Ref<Batsman> striker = battingController->striker;
    // Squares are compared, which spares a root: 15000 is a distance of about 122. At 130 units
    // the square is 16900 and the wait goes on; at 120 it is 14400 and the game freezes.
    while (math::SquaredLength(striker->node->Position() - ball->Position()) >
               STRIKER_BALL_SQR_RANGE &&
           !playerPlayedShot) {
        co_await NextFrame();
        if (!tutorialEnabled) co_return;
    }
    // A swipe came before the ball was in range. `CanBatsmanPlayShot` has dealt with it as too
    // early, and a freeze now would wait for a swipe already made.
    if (playerPlayedShot) co_return;
    ShowText(BALL_DELIVERED_TEXT);
    visualAnimator->Play(showSwipeAnimStr);
    // No timer ends this freeze; it lasts until the swipe or until the tutorial is turned off.
    Time::SetScale(0);
    canPlayedShot = true;
}

// False tells the caller not to play the shot, because `WaitForTiming` will do so at the right
// moment. With the tutorial off, true leaves the shot to the caller. A further swipe replaces the
// wait of the one before, so only the latest is played.
bool BattingTutorial::CanBatsmanPlayShot(PlayType playType, float swipeAngle) {
    if (!tutorialEnabled) return true;
    playerPlayedShot = true;
    timingWait.Stop();
    ActionTime wanted = correctActionTime;
    if (canPlayedShot) {
        Time::SetScale(GameData::DEFAULT_TIME_SCALE);
        visualAnimator->Play(hideSwipeAnimStr);
    } else {
        // Too early: the shot still comes, late, and the hint says why.
        hint = StartRoutine(ShowTooEarly());
        BlipText();
        wanted = wrongActionTime;
    }
    timingWait = StartRoutine(WaitForTiming(playType, swipeAngle, wanted));
    return false;
}

Routine BattingTutorial::ShowTooEarly() {
    co_await Seconds(BLIP_TEXT_SHOW_DELAY);
    contentText->SetText(SHOT_TOO_EARLY_TEXT);
    co_await Seconds(SHOT_TOO_EARLY_NOTIFICATOIN_WAIT_TIME);
    if (tutorialEnabled) HideText();
}

// Asks for the grade of the ball on each frame until it is the wanted one. After an early swipe
// the wanted grade is `Late` by default, so a frame graded `Perfect` is let pass.
Routine BattingTutorial::WaitForTiming(PlayType playType, float swipeAngle, ActionTime wanted) {
    const Ref<Batsman> striker = battingController->striker;
    const Batsman::PlayProperty* property = striker->GetPlayProperty(playType);
    if (!property) co_return;
    const Ref<HitTrigger> grabPoint = property->hitTrigger;
    for (;;) {
        const ActionTime grade = striker->GetActionTime(grabPoint.Get(), ball.Get());
        if (grade == wanted) co_return striker->PlayShot(playType, swipeAngle);
        // The ball has gone by, and without this the loop would go on asking. It stands after the
        // comparison so that `TooLate` could itself be the wanted grade.
        if (grade == ActionTime::TooLate) co_return;
        co_await NextFrame();
    }
}

void BattingTutorial::BallPlayed() {
    // `canPlayedShot` is set only by the freeze, so a ball hit after an early swipe brings no hint
    // on running and leaves the text on timing in place.
    if (!tutorialEnabled || !canPlayedShot) return;
    HideText();
    hint = StartRoutine(ShowRunHint());
}

Routine BattingTutorial::ShowRunHint() {
    co_await Seconds(kRunHintDelay);
    if (!tutorialEnabled) co_return;
    ShowText(RUN_TEXT);
    visualAnimator->Play(showLoftRunAnimStr);
    pause.Stop();
    Pause(RUN_NOTIFICATOIN_WAIT_TIME, WhileAlive(this, &BattingTutorial::RunHintShown), false);
}

void BattingTutorial::RunHintShown() {
    if (!tutorialEnabled) return;
    visualAnimator->Play(hideLoftRunAnimStr);
    HideText();
}

}  // namespace game

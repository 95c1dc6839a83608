#pragma once

#include <functional>

#include "engine/scene/behaviour.h"
#include "game/legacy/tutorial/tutorial_player.h"

namespace engine {
class Animator;
namespace ui {
class Label;
}
}  // namespace engine

namespace game {

class BattingController;

/// The older tutorial of the user's innings: hints with pauses while the bowler runs in, a freeze
/// until the user swipes at the ball, and the shot played at the timing that teaches.
class BattingTutorial : public Behaviour, public ITutorialPlayer {
public:
    using PAUSE_FINISH_CALLBACK = std::function<void()>;

    static constexpr auto MOVE_STRIKER_TEXT =
        "Touch and drag anywhere on the screen to position the Batsman.";
    static constexpr auto LOFT_SELECTION_TEXT = "Tap on Loft button if you wish to go for a swing!";
    static constexpr auto BALL_DELIVERED_TEXT =
        "Swipe in any direction to hit the ball to that direction.";
    static constexpr auto SHOT_TOO_EARLY_TEXT =
        "You were too early. Wait untill the ball reach the batsman!";
    static constexpr auto RUN_TEXT = "Tap on Run button to take a run.";
    /// Seconds.
    static constexpr float MOVE_STRIKER_NOTIFICATION_WAIT_TIME = 10;
    static constexpr float MOVE_STRIKER_NOTIFICATOIN_WAIT_TIME = 3;
    static constexpr float RUN_NOTIFICATOIN_WAIT_TIME = 20;
    static constexpr float SHOT_TOO_EARLY_NOTIFICATOIN_WAIT_TIME = 5;
    static constexpr float BLIP_TEXT_SHOW_DELAY = 0.25f;
    /// Squared distance of the ball from the striker at which the game freezes for the swipe.
    static constexpr float STRIKER_BALL_SQR_RANGE = 15000;

    bool tutorialEnabled = true;
    ActionTime correctActionTime = ActionTime::Perfect;
    ActionTime wrongActionTime = ActionTime::Late;

    void Initialize(bool enabled) { tutorialEnabled = enabled; }
    void EnableTutorial(bool enable) override;

    void StartPlay() override {}
    void Reset() override { playerPlayedShot = canPlayedShot = false; }
    void PlayerSelectedPitchAndDirection() override {}
    void PlayerSelectedBowlingSpeed() override {}
    void PlayerSelectedBallToBowl() override {}
    void BowlerStartedBowling() override;
    void BallDelivered(Ref<Ball> delivered) override;
    void BallPlayed() override;
    bool CanBatsmanPlayShot(PlayType playType, float swipeAngle) override;

    /// Freezes the game for `seconds` of real time, then calls back 0.1 s after it thaws.
    /// `interruptedOnTap` is kept for its callers, and changes nothing.
    Routine PauseForSeconds(float seconds, PAUSE_FINISH_CALLBACK callback, bool interruptedOnTap,
                            bool initDelay);

    bool IsFrozenForSwipe() const { return canPlayedShot; }

private:
    void ShowText(std::string text);
    void HideText();
    void BlipText();
    void Pause(float seconds, PAUSE_FINISH_CALLBACK callback, bool initDelay);
    void MoveStrikerShown();
    void LoftHintShown();
    void RunHintShown();
    Routine ShowLoftHint();
    Routine ShowTooEarly();
    Routine ShowRunHint();
    Routine WaitForBall();
    Routine WaitForTiming(PlayType playType, float swipeAngle, ActionTime wanted);

    bool canPlayedShot = false, playerPlayedShot = false;
    Ref<ui::Label> contentText;
    Ref<Animator> textAnimator, visualAnimator;
    std::string showTutorialAnimStr = "Show", hideTutorialAnimStr = "Hide",
                blipTextAnimStr = "Blip", hideVisualAnimationsAnimStr = "HideAll",
                showMoveStrikerAnimStr = "ShowMoveStriker",
                hideMoveStrikerAnimStr = "HideMoveStriker", showLoftRunAnimStr = "ShowLoftRun",
                hideLoftRunAnimStr = "HideLoftRun", showSwipeAnimStr = "ShowSwipe",
                hideSwipeAnimStr = "HideSwipe";
    OptionalRef<Node> moveSprite;
    Ref<BattingController> battingController;
    Ref<Ball> ball;
    RoutineHandle timingWait, ballWait, pause, hint;

    REFLECT(BattingTutorial, tutorialEnabled, contentText, textAnimator, visualAnimator,
            showTutorialAnimStr, hideTutorialAnimStr, blipTextAnimStr, hideVisualAnimationsAnimStr,
            showMoveStrikerAnimStr, hideMoveStrikerAnimStr, showLoftRunAnimStr, hideLoftRunAnimStr,
            showSwipeAnimStr, hideSwipeAnimStr, moveSprite, battingController);
};

}  // namespace game

/*
 * Holds the bowling hints together from two sides: events of the match arrive through
 * `ITutorialPlayer`, and taps, timers and the radar's own event fill the steps between them. The
 * events with empty bodies need no hint while the user bowls.
 */
#pragma once

#include <functional>

#include "engine/scene/behaviour.h"
#include "game/bowling_fielding/field_setting/fielding_profile_selector.h"
#include "game/legacy/tutorial/tutorial_player.h"

namespace engine {
class Animator;
namespace ui {
class Label;
}
}  // namespace engine

namespace game {

// A declaration will do for a type held by `Ref`. `FieldingProfileSelector` is included whole
// because its nested `FPSEvent` stands in a signature below.
class PitchIndicator;

/// The older tutorial of the user's bowling: the field on the radar, the side, the kind of ball,
/// the pitch marker and the speed, each hinted at in turn.
class BowlingTutorial : public Behaviour, public ITutorialPlayer {
public:
    using StopOnTapCallback = std::function<void()>;

    // The texts are listed in the order in which a full run shows them.
    static constexpr auto SELECT_FIELDER_SETUP_TEXT = "Select fielder radar to position fielders.";
    static constexpr auto SELECT_BOWLING_DIRECTION_TEXT = "Select bowling side.";
    static constexpr auto SELECT_BOWLING_VARIATION_TEXT = "Select the type of ball to bowl.";
    static constexpr auto SELECT_PITCH_AND_DIRECTION_TEXT =
        "Touch and drag anywhere on the screen to position the pitch indicator, and release "
        "finger.";
    static constexpr auto SELECT_BOWLING_SPEED_TEXT = "Tap anywhere to select the desired speed.";
    /// Seconds.
    static constexpr float BLIP_TEXT_SHOW_DELAY = 0.25f;

    // Read again by the routines after their waits, so clearing it also ends a step that is under
    // way.
    bool tutorialEnabled = true;

    // Needed even to start with the tutorial off: without the callback it registers, closing the
    // radar would not lead on to the side hint.
    void Initialize(bool enabled);
    void EnableTutorial(bool enable) override;

    void StartPlay() override;
    // Nothing to clear: progress lies in the running routines and not in flags, as it does for
    // batting.
    void Reset() override {}
    void PlayerSelectedPitchAndDirection() override;
    void PlayerSelectedBowlingSpeed() override;
    void BowlerStartedBowling() override {}
    void PlayerSelectedBallToBowl() override;
    void BallDelivered(Ref<Ball> /*ball*/) override {}
    void BallPlayed() override {}
    // Lets the shot go ahead at once, as nothing here waits for the timing of a swipe.
    bool CanBatsmanPlayShot(PlayType /*playType*/, float /*swipeAngle*/) override { return true; }

    /// Calls back at the first press of the pointer from this frame on, or after `seconds` of
    /// game time.
    Routine WaitForTime(StopOnTapCallback callback, float seconds, bool waitUntilInterrupt);
    void FieldingProfileSelecterCallback(FieldingProfileSelector::FPSEvent event);

private:
    void ShowText(std::string text);
    // Unlike `ShowText`, plays the blip first and changes the words 0.25 s later, for a text that
    // takes the place of another.
    void BlipText(std::string text);
    // Takes the text by value because the routine outlives the call that started it; a reference
    // could dangle after the first wait.
    Routine BlipThenShow(std::string text);
    void SetupTapped();
    // `delay` is in game seconds and comes on top of the usual short step; 0 skips it.
    Routine SideStep(float delay);
    void ShowVariationHint();
    Routine ShowMoveHint();
    void MoveHintTapped();

    // Active from `StartPlay` until the field setting is passed over or done with.
    Ref<Node> uiInputShield;
    Ref<ui::Label> contentText;
    Ref<Animator> textAnimator, visualAnimator, bowlingDirectionAnimator, groundRadarAnimator;
    // Names handed to `Animator::Play`, so they have to match the states of the animators. They
    // are reflected, and these are the defaults.
    std::string showTutorialAnimStr = "Show", hideTutorialAnimStr = "Hide",
                blipTextAnimStr = "Blip", hideVisualAnimationsAnimStr = "HideAll",
                showMoveAnimStr = "ShowMove", hideMoveAnimStr = "HideMove",
                showTapAnyWhereAnimStr = "ShowTapAnyWhere",
                hideTapAnyWhereAnimStr = "HideTapAnyWhere",
                showBowlingDirectionAnimStr = "ShowBowlingDirection",
                hideBowlingDirectionAnimStr = "HideBowlingDirection",
                showGroundRadarAnimStr = "ShowGroundRadar",
                hideGroundRadarAnimStr = "HideGroundRadar";
    Ref<FieldingProfileSelector> fieldingProfileSelector;
    Ref<PitchIndicator> pitchIndicator;
    // Three handles, because the routines overlap: `SideStep` and `ShowMoveHint` run in `steps`
    // and stop `wait` on their way, which in a shared handle would stop themselves. `blip` runs
    // beside both.
    RoutineHandle wait, steps, blip;
    // Set by the first `Initialize` and not cleared again.
    bool listening = false;

    REFLECT(BowlingTutorial, tutorialEnabled, uiInputShield, contentText, textAnimator,
            visualAnimator, bowlingDirectionAnimator, groundRadarAnimator, showTutorialAnimStr,
            hideTutorialAnimStr, blipTextAnimStr, hideVisualAnimationsAnimStr, showMoveAnimStr,
            hideMoveAnimStr, showTapAnyWhereAnimStr, hideTapAnyWhereAnimStr,
            showBowlingDirectionAnimStr, hideBowlingDirectionAnimStr, showGroundRadarAnimStr,
            hideGroundRadarAnimStr, fieldingProfileSelector, pitchIndicator);
};

}  // namespace game

#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

class VEK_FielderController;

/// Hears the events of the fielding clips on its node. A catcher at the rope has one too, but no
/// `VEK_FielderController`; the figures of the inset have neither.
class FieldingAnimationManager : public Behaviour {
public:
    void AssignBallToFieldersHand();
    void OnFielderThrowBall();
    /// Also when the ball has reached the rope.
    void ManuallyThrowBall();
    void _StartThrowing();
    void LookAtBowler();

    /// These two end the ball with a wicket; the first only if this fielder took the catch.
    void OnFielderCelebrationComplete();
    void OnFielderInstantCelebrationComplete();
    void OnFielderCelebrateThrowBall() { Toss(false); }
    void OnFielderCelebrateRHThrowBall() { Toss(true); }

    void OnBowlerCatched();
    void OnBowlerCelebrationStarted();
    /// Ends the ball with a wicket.
    void OnBowlerCelebrated();

    void PlayCatchCommentary();
    void EnableFielderCatchCam();
    void SetCanChangeCatchPositionFalse();
    void CatchZoomAnimation();
    void CatchZoomAnimation2();
    /// Ends the ball's flight over the catcher's head.
    void WaypointChange();

private:
    void Awake() override;
    void Toss(bool rightHand);

    Ref<VEK_FielderController> _controller;

    REFLECT(FieldingAnimationManager, AssignBallToFieldersHand, OnFielderThrowBall,
            ManuallyThrowBall, _StartThrowing, LookAtBowler, OnFielderCelebrationComplete,
            OnFielderInstantCelebrationComplete, OnFielderCelebrateThrowBall,
            OnFielderCelebrateRHThrowBall, OnBowlerCatched, OnBowlerCelebrationStarted,
            OnBowlerCelebrated, PlayCatchCommentary, EnableFielderCatchCam,
            SetCanChangeCatchPositionFalse, CatchZoomAnimation, CatchZoomAnimation2,
            WaypointChange);
};

}  // namespace game

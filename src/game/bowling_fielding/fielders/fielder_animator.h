#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

class Ball;
class Bowler;
class Fielder;

/// On the bowler's model: passes the events of his clips on, and puts the ball back in his hand.
class FielderAnimator : public Behaviour {
public:
    void AnimationClipFrame(std::string animationName);
    void DiveAnimationClipFrame();
    void ThrowAnimationClipFrame();
    void MoveCharacterToTargetPoint();
    void ResetBall();
    /// A throw has reached him, which ends the ball.
    void OnBowlerReceive();
    /// Has the runs booked in a moment.
    void EndBall();

private:
    Ref<Fielder> fielder;
    Ref<Bowler> bowler;
    OptionalRef<Ball> ball;

    REFLECT(FielderAnimator, fielder, bowler, ball, AnimationClipFrame, DiveAnimationClipFrame,
            ThrowAnimationClipFrame, MoveCharacterToTargetPoint);
};

}  // namespace game

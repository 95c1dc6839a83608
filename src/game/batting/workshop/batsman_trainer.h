#pragma once

#include "engine/scene/behaviour.h"
#include "game/batting/batsman/batsman_shot_animations_xml.h"
#include "game/prelude.h"

namespace engine {
class Animator;
class LineRenderer;
}  // namespace engine

namespace game {

class Ball;
class BallShooter;

/// For developers, on a batsman's figure: measures when each stroke meets the ball, or tries the
/// built-in times against a bowling machine.
class BatsmanTrainer : public Behaviour {
public:
    /// In a manual trial Space bowls and a click plays the stroke.
    enum class Action { None, Predict, AutoTrial, ManualTrial };

    struct AnimationGrabPoint {
        std::string animation;
        Ref<Node> grabPoint;

        REFLECT(AnimationGrabPoint, animation, grabPoint);
    };

    Action action{};

    void AnimationClipFrame(std::string animationName);

private:
    void Start() override;
    void Update() override;

    bool HasCurrent() const { return animationsPointer < std::ssize(animationsGrabPointsList); }
    const AnimationGrabPoint& Current() const {
        return animationsGrabPointsList.at(animationsPointer);
    }
    void Measure();
    void Bowl();
    void PlayTimed();
    void Freeze(float seconds, bool thenGoOn);

    Ref<Animator> animator;
    std::vector<AnimationGrabPoint> animationsGrabPointsList;
    OptionalRef<BallShooter> ballShooter;
    OptionalRef<LineRenderer> lineRenderer;

    ShotTimings shotTimings;
    int animationsPointer = 0;
    double animationStartTime = 0, ballShootTime = 0;
    Ref<Ball> ball;

    REFLECT(BatsmanTrainer, action, animator, animationsGrabPointsList, ballShooter, lineRenderer,
            AnimationClipFrame);
};

}  // namespace game

#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

class Ball;

/// The cameraman of the virtual camera on its node. While that looks at the ball, he pans and zooms
/// so as to show the ground below it and the fielder who is after it too. The ball comes first: it
/// never leaves the picture.
class BallFraming : public Behaviour {
public:
    /// Someone to keep in the picture with the ball, in place of the ground and the fielder: the
    /// batsman of a close-up.
    OptionalRef<Node> subject;

private:
    void OnEnable() override { isSettled = false; }
    void LateUpdate() override;
    /// What should share the picture with the ball.
    std::vector<Vec3> Company() const;

    Ref<Ball> ball;
    /// The closest view, in units from the top of the picture to its bottom at the ball.
    float closest = 130;
    /// The widest, in degrees.
    float widest = 45;
    /// Roughly the seconds that he takes to settle on a new framing.
    float damping = 0.8f;

    bool isSettled = false;
    /// From the ball to the middle of the picture, in degrees right and up.
    Vec2 lead;

    REFLECT(BallFraming, ball, closest, widest, damping, subject);
};

}  // namespace game

#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

// Small behaviours that keep their node turned to a target.
namespace game {

/// Trails a target in the World Cup's scenes.
class WcCameraController : public Behaviour {
public:
    OptionalRef<Node> target;

private:
    void LateUpdate() override;

    Vec3 offset{0, 2, -5};

    REFLECT(WcCameraController, target, offset);
};

/// Holds the bowler in the nets, zooming the camera on its node as he runs in.
class BowlerFocusCam : public Behaviour {
public:
    void Enable(bool enable) { SetActive(enable); }

private:
    void Update() override;

    Ref<Node> target;

    REFLECT(BowlerFocusCam, target);
};

/// Faces the ball of the edge review.
class LookAtX : public Behaviour {
private:
    void Start() override;
    void Update() override;

    Ref<Node> target;

    REFLECT(LookAtX);
};

/// Turns slowly to the ball of the edge review, and stays level.
class LookAtY : public Behaviour {
private:
    void Start() override;
    void Update() override;

    Ref<Node> target;
    float damping = 1;

    REFLECT(LookAtY, damping);
};

}  // namespace game

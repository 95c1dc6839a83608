#pragma once

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Rolls the credits up for ever, starting again from below once they have passed.
class CreditsLoop : public Behaviour {
public:
    /// Units a second.
    float speed = 120;
    float initYPos = -200, endYPos = 1100;

private:
    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;

    Ref<Node> credits;
    Vec2 initPos;
    bool started = false;

    REFLECT(CreditsLoop, credits, speed, initYPos, endYPos);
};

}  // namespace game

#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

// Small behaviours that take their node away.

class DeleteAfterDelay : public Behaviour {
    void Start() override { Destroy(node, delayTime); }

    /// Seconds.
    float delayTime = 1;

    REFLECT(DeleteAfterDelay, delayTime);
};

/// For the last event of an animation.
class DisableSpriteAnim : public Behaviour {
public:
    void Disable() { SetActive(false); }

    REFLECT(DisableSpriteAnim, Disable);
};

}  // namespace game

#pragma once

#include "engine/tween/tween.h"
#include "game/home/motion/looping_motion.h"
#include "game/prelude.h"

namespace game {

/// Turns evenly to some angles, again and again.
class Rotator : public LoopingMotion {
    tween::Tween Begin() override;

    /// Degrees; they may be more than one turn.
    Vec3 offset{0};

    REFLECT_DERIVED(Rotator, LoopingMotion, offset);
};

}  // namespace game

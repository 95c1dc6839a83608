#pragma once

#include "engine/tween/tween.h"
#include "game/home/motion/looping_motion.h"
#include "game/prelude.h"

namespace game {

/// Swells by a fifth and shrinks again.
class Bounce : public LoopingMotion {
    tween::Tween Begin() override;

    REFLECT_DERIVED(Bounce, LoopingMotion);
};

}  // namespace game

/*
 * Declares a size wobble that LoopingMotion starts and stops.
 */
#pragma once

#include "engine/tween/tween.h"
#include "game/home/motion/looping_motion.h"
#include "game/prelude.h"

namespace game {

/// Wobbles in size.
class PunchTween : public LoopingMotion {
    tween::Tween Begin() override;

    // maxScaleOffset is added to normalScale and is not itself a size: 1 and 1.2 reach towards
    // 2.2.
    float normalScale = 1, maxScaleOffset = 1.2f, elasticity = 1;
    int vibrations = 10;

    REFLECT_DERIVED(PunchTween, LoopingMotion, normalScale, maxScaleOffset, elasticity, vibrations);
};

}  // namespace game

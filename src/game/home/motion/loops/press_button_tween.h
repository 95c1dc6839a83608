#pragma once

#include "engine/tween/tween.h"
#include "game/home/motion/looping_motion.h"
#include "game/prelude.h"

namespace game {

/// Goes evenly to another size and back.
class PressButtonTween : public LoopingMotion {
public:
    PressButtonTween() { duration = 0.5f; }

private:
    tween::Tween Begin() override;

    /// The other size.
    Vec2 offset{1.2f};

    REFLECT_DERIVED(PressButtonTween, LoopingMotion, offset);
};

}  // namespace game

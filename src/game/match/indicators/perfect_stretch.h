#pragma once

#include "engine/core/color.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Ball;
class BattingController;

/// The stretch of the pitch in which a press is perfect, drawn on the pitch while the user faces
/// a ball, and lit while the ball passes over it: the moment to press, seen where the ball is.
class PerfectStretch : public Behaviour {
public:
    /// Whether the ball is in the stretch now.
    bool IsLit() const { return lit; }

private:
    void Update() override;
    /// Over the perfect grade's thresholds of z; false when there are none.
    bool Fit();

    Ref<SpriteRenderer> band;
    Ref<BattingController> battingController;
    Ref<Ball> ball;
    /// Across the pitch.
    float width = 24;
    Color restColor{1, 1, 1, 0.18f}, litColor{0.2f, 1, 0.45f, 0.75f};
    bool lit = false;

    REFLECT(PerfectStretch, band, battingController, ball, width, restColor, litColor);
};

}  // namespace game

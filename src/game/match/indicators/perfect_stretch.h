#pragma once

#include "engine/core/color.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// The stretch of the pitch in which a press is perfect, drawn on the pitch while the user faces
/// a ball, and lit while the ball passes over it: the moment to press, seen where the ball is.
/// It follows the match's batting side, and shows nothing where there is none (net practice).
class PerfectStretch : public Behaviour {
public:
    /// Whether the ball is in the stretch now.
    bool IsLit() const { return lit; }

private:
    void Update() override;
    /// Over the perfect grade's thresholds of z; false when there are none.
    bool Fit();

    Ref<SpriteRenderer> band;
    /// Across the pitch.
    float width = 24;
    Color restColor{1, 1, 1, 0.18f}, litColor{0.2f, 1, 0.45f, 0.75f};
    bool lit = false;

    REFLECT(PerfectStretch, band, width, restColor, litColor);
};

}  // namespace game

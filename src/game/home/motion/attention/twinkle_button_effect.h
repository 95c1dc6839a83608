#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "game/prelude.h"

namespace game {

/// Stars that flash up at changing places.
class TwinkleButtonEffect : public Behaviour {
public:
    struct TwinkleObject {
        float startTime = 0;
        Ref<Node> star;
        Vec3 maxScale{1}, initialRotation{0}, finalRotation{0};

        REFLECT(TwinkleObject, startTime, star, maxScale, initialRotation, finalRotation);
    };

    void Show();
    void Hide();
    void Reset();
    void ChangePosition();

private:
    std::vector<TwinkleObject> twinkleObjects;
    /// A star for which none is left stays where it is.
    std::vector<Vec2> randomPositions;
    /// Seconds of one flash, and between two rounds.
    float duration = 1, resetDuration = 1;
    tween::Sequence _sequence;

    REFLECT(TwinkleButtonEffect, twinkleObjects, randomPositions, duration, resetDuration, Show,
            Hide);
};

}  // namespace game

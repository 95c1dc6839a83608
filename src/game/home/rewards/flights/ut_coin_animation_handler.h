#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

class UTCoinAnimateToTarget;

/// Sends the currency of the session's tournament flying to its counter.
class UtCoinAnimationHandler : public Behaviour {
public:
    /// Only a gain flies.
    void StartAnimation(bool add);

private:
    void Start() override;

    Ref<Node> referenceTargetTransformAdd;
    /// A marker beside the icons, which turns the counter's place into their space.
    Ref<Node> localTargetTransform;
    Ref<UTCoinAnimateToTarget> coinToAnimateAdd, coinToAnimateLose;

    REFLECT(UtCoinAnimationHandler, referenceTargetTransformAdd, localTargetTransform,
            coinToAnimateAdd, coinToAnimateLose, StartAnimation);
};

}  // namespace game

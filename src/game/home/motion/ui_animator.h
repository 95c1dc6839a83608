#pragma once

#include <functional>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// The motion with which a panel comes and goes. A callback runs when the motion ends.
class UiAnimator : public Behaviour {
public:
    virtual void PlayEnableAnimation(std::function<void()> callback = {}) = 0;
    virtual void PlayDisableAnimation(std::function<void()> callback = {}) = 0;

protected:
    /// Seconds.
    float animDuration = 0.2f;

    REFLECT(UiAnimator, animDuration);
};

}  // namespace game

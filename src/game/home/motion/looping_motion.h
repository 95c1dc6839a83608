#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "game/prelude.h"

namespace game {

/// The base of the motions that run for as long as their node is shown.
class LoopingMotion : public Behaviour {
public:
    /// Leaves things where they are.
    void Stop() { motion.Kill(); }

protected:
    void Restart() {
        Stop();
        motion = Begin();
    }
    bool IsMoving() const { return motion.IsActive(); }

    /// Seconds of one run.
    float duration = 1;

private:
    virtual tween::Tween Begin() = 0;
    void OnEnable() override { Restart(); }
    void OnDisable() override { Stop(); }

    tween::Tween motion;

    REFLECT(LoopingMotion, duration, Stop);
};

}  // namespace game

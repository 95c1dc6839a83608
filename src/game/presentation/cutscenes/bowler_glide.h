#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

class BowlingController;

/// A camera node that starts in front of the bowler and drifts across him.
class BowlerGlide : public Behaviour {
protected:
    struct Move {
        /// From the bowler.
        Vec3 start;
        float yaw;
        /// How far it goes along x, and how far it turns.
        float slide, turn;
    };

    void Begin(const Move& move);

    Ref<BowlingController> bowlingController;

private:
    void Update() override;

    /// Its pace, below 1; at 0 it stands still.
    float lerp = 0.5f;
    Vec3 TargetPos;
    Quat TargetRot;

    REFLECT(BowlerGlide, bowlingController, lerp);
};

/// The glide that shows a bowler celebrating.
class BowlerCelebrationCamAnim : public BowlerGlide {
private:
    void OnEnable() override;

    REFLECT_DERIVED(BowlerCelebrationCamAnim, BowlerGlide);
};

}  // namespace game

#pragma once

#include "engine/physics/layer_mask.h"
#include "engine/scene/behaviour.h"
#include "game/match/match_enums.h"
#include "game/match/stumps/stump_listener.h"
#include "game/prelude.h"

namespace engine {
class Animator;
}

namespace game {

class Ball;
class LBWDetector;
class StumpController;

/// One set of stumps and bails: notices the ball, breaks, and gives the points to throw at.
class Stump : public Behaviour {
public:
    using StumpHitType = game::StumpHitType;

    void Enable(bool enable) { SetActive(enable); }
    /// The bowler's set only comes on with `Reset`.
    void EnableCollider(bool enable);
    void Reset();
    void PlayStumpHitType(StumpHitType hitType);

    Vec3 Position() const { return node->Position(); }
    StumpLocation Location() const { return location; }
    /// Where a fielder stands to break the set.
    Vec3 StumpLeftHitPosition() const { return stumpLeftHitPosition->Position(); }
    Vec3 StumpRightHitPosition() const { return stumpRightHitPosition->Position(); }
    Vec3 BallHitTargetPosition() const { return ballHitTargetPosition->Position(); }
    /// Where a wild throw goes.
    Vec3 RandomTarget() const;

    bool IsPosibilyLBW(bool isLeftHandBatsman, Ref<Ball> ball, Vec3 pitch, Vec3 pointOfImpact,
                       bool isUmpire) const;
    bool IsPositionInLine(Vec3 position) const;
    bool IsPositionWithinLegStump(Vec3 position, bool isLeftHandBatsman) const;

private:
    void OnTriggerEnter(Collider& other) override;

    StumpLocation location{};
    Ref<Node> stumpLeftHitPosition, stumpRightHitPosition, ballHitTargetPosition;
    std::vector<Ref<Node>> randomTargets;
    Ref<Collider> collider;
    Ref<LBWDetector> lbwDetector;
    Ref<Animator> animator;
    std::string slowHitAnimationStr = "slow", fastHitAnimationStr = "fast",
                closeHitAnimationStr = "close", throwHitAnimationStr = "fast",
                resetAnimationStr = "reset";
    LayerMask ballLayer;
    /// The live match's, or the listener of a scene without one.
    OptionalRef<StumpController> stumpController;
    OptionalRef<StumpListener> listener;

    REFLECT(Stump, location, stumpLeftHitPosition, stumpRightHitPosition, ballHitTargetPosition,
            randomTargets, collider, lbwDetector, animator, slowHitAnimationStr,
            fastHitAnimationStr, closeHitAnimationStr, throwHitAnimationStr, resetAnimationStr,
            ballLayer, stumpController, listener);
};

}  // namespace game

#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Turns a fielder's whole body about the vertical, to face a node or a point.
class LookAtManager : public Behaviour {
public:
    /// The setters multiply the speed that they are given by this.
    static constexpr float kSpeedFactor = 10;

    Ref<Node> BowlerStump;
    Ref<Node> lookObj;
    Vec3 lookAtVec;
    bool canLookAtObj = false, canLookAtOnce = false;
    /// Off, the target is only tracked.
    bool rotateTransform = false;
    /// The share of the way that he turns in a second.
    float rotateSpeed = 1;

    /// Turns at once.
    void SetLookAtTransformOnce(Ref<Node> target, bool rotate);
    void SetLookAtTransform(Ref<Node> target, bool rotate, float speed);
    void SetLookAtPosition(Vec3 point, bool rotate, float speed);
    void SetLookAtPositionOnce(Vec3 point, bool rotate, float speed);
    void StopLookAt();
    void LookAtBowlerStump() { SetLookAtPosition(BowlerStump->Position(), true, 1); }
    /// Changes the target alone.
    void SetLookAtBowlerStump();

private:
    void FixedUpdate() override {
        if (isGenericRig) LookAtFunc();
    }
    void AfterAnimation() override {
        if (!isGenericRig) LookAtFunc();
    }
    void LookAtFunc();

    /// Turns in the fixed step, and not after each pose.
    bool isGenericRig = false;

    REFLECT(LookAtManager, BowlerStump, isGenericRig);
};

}  // namespace game

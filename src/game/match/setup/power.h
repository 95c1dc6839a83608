#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Something on the field that does its work when the ball enters its trigger.
class Power : public Behaviour {
    virtual void ActivatePower() = 0;

    void OnTriggerEnter(Collider& other) override {
        if (other.node->tag == "Ball") ActivatePower();
    }
};

}  // namespace game

#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Turns about the world's up axis.
class AutoRotate : public Behaviour {
protected:
    /// Degrees a second.
    float speed = 1.2f;

private:
    void Update() override { node->RotateAround(node->Position(), kUp, speed * Time::Delta()); }

    REFLECT(AutoRotate, speed);
};

/// The same, briskly. Scene files call it "Rotate".
class QuickRotate : public AutoRotate {
public:
    QuickRotate() { speed = 100; }

    REFLECT(QuickRotate);
};

}  // namespace game

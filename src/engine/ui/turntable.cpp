/*
 * Turns its node every frame by speed times real time.
 */
#include "engine/ui/turntable.h"

namespace engine::ui {

REGISTER(Turntable);

void Turntable::Update() {
    node->Rotate({0, 0, speed * Time::RealDelta()});
}

}  // namespace engine::ui

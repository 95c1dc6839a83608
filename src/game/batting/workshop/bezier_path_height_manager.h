#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// A note for whoever shapes a path; the game does not read it.
class BezierPathHeightManager : public Behaviour {
public:
    float height = 1;

    REFLECT(BezierPathHeightManager, height);
};

}  // namespace game

#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
class Renderer;
}

namespace game {

/// The parts of a bat's model that a bat card dresses.
class Bat : public Behaviour {
public:
    std::vector<Ref<Renderer>> HeadMeshes, gripMeshes;

    REFLECT(Bat, HeadMeshes, gripMeshes);
};

}  // namespace game

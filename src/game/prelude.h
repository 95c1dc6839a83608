#pragma once

#include "engine/core/enums.h"
#include "engine/core/reflection.h"

namespace engine {
class Node;
}

// The game speaks the engine's words without a prefix. A game class hides an engine class of the
// same name.
namespace game {
using namespace engine;
}

/*
 * Registers `Bat`, which holds only its reflected lists of meshes.
 */
#include "game/batting/bat.h"

#include "engine/render/renderer.h"

namespace game {

REGISTER(Bat);

}  // namespace game

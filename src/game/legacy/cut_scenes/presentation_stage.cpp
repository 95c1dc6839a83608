/*
 * Registers PresentationStage with the engine and holds no other code.
 */
#include "game/legacy/cut_scenes/presentation_stage.h"

#include "engine/render/renderer.h"

namespace game {

REGISTER(PresentationStage);

}  // namespace game

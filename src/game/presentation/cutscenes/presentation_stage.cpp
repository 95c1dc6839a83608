/*
 * Registers PresentationStage with the engine; its getters are defined inline in the header.
 */
#include "game/presentation/cutscenes/presentation_stage.h"

#include "engine/render/renderer.h"

namespace game {

REGISTER(PresentationStage);

}  // namespace game

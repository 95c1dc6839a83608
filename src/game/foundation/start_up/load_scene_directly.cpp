/*
 * Registers the behaviour whose Start loads the scene named in its sceneName field.
 */
#include "game/foundation/start_up/load_scene_directly.h"

namespace game {

REGISTER(LoadSceneDirectly);

}  // namespace game

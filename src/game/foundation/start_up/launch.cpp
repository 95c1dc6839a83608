#include "game/foundation/start_up/launch.h"

#include "game/foundation/config/scene_names.h"

namespace game::launch {

std::string HomeAfterSignIn() {
    return classic ? scene_names::kTitleSplash : scene_names::kHome;
}

}  // namespace game::launch

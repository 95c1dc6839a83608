#include "game/foundation/start_up/launch.h"

#include "game/foundation/config/scene_names.h"

namespace game::launch {

std::string HomeAfterSignIn() {
    if (!classic) return scene_names::kHome;
    return classicScene.empty() ? scene_names::kTitleSplash : classicScene;
}

}  // namespace game::launch

#include "game/foundation/start_up/launch.h"

#include "engine/scene/scenes.h"
#include "game/foundation/config/scene_names.h"
#include "game/foundation/start_up/title_splash_manager.h"

namespace game::launch {

std::string HomeAfterSignIn() {
    if (!classic) return scene_names::kHome;
    if (classicScene.empty()) return scene_names::kTitleSplash;
    // In place of the title screen, whose PLAY readies the player before anything else opens.
    TitleSplashManager::ReadyPlayer();
    return classicScene;
}

std::string Home() {
    return classic && engine::scenes::Exists(scene_names::kLegacyHome) ? scene_names::kLegacyHome
                                                                       : scene_names::kHome;
}

}  // namespace game::launch

/*
 * Polls every half second of real time for the match scene, then waits one more second before
 * switching the camera off.
 */
#include "game/foundation/assets/load_scene_addictive.h"

#include "engine/scene/scenes.h"
#include "game/foundation/config/scene_names.h"

namespace game {

REGISTER(LoadSceneAddictive);

Routine LoadSceneAddictive::LoadingScene() {
    do {
        co_await RealSeconds(0.5f);
    } while (!scenes::IsLoaded(scene_names::kMatch));
    co_await RealSeconds(1);
    cameraObject->SetActive(false);
}

}  // namespace game

#include "game/foundation/loading_scenes/scene_loader.h"

#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "engine/ui/slider.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/start_up/launch.h"
#include "game/session/facade/server_manager.h"

namespace game {
namespace {

constexpr float kSecondsBeforeLoad = 0.5f;

}  // namespace

REGISTER(SceneLoader);

void SceneLoader::Start() {
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    pbLoadingBar->SetValue(0);
    tween::Number(this, 0, 1, kSecondsBeforeLoad, [this](float value) {
        pbLoadingBar->SetValue(value);
    }).OnComplete([] {
        assets::ReleaseUnused();
        // The single-player game's screens come home through here too, to a home of its own.
        ServerManager::Instance->LoadSceneAsyncCaller(launch::Home());
    });
}

}  // namespace game

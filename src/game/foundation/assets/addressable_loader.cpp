/*
 * Loads a scene on top of those already open and remembers its key, so that Unload_Scene needs no
 * argument.
 */
#include "game/foundation/assets/addressable_loader.h"

#include "engine/scene/scenes.h"

namespace game {

REGISTER(AddressableLoader);

Ref<AddressableLoader> AddressableLoader::Instance() {
    // Searches the scene only while no instance is known, as when a caller comes before Awake.
    if (!_instance) _instance = FindByType<AddressableLoader>();
    return _instance;
}

void AddressableLoader::LoadScene(const std::string& key, std::function<void()> callback,
                                  std::function<void()> failed) {
    // Set when the load is asked for, not when it ends, so a second request makes the first scene
    // unreachable for Unload_Scene.
    sceneKey = key;
    const auto loading = scenes::LoadAsync(key, scenes::Mode::Additive);
    // The plain pointer is safe: the event belongs to what it points at.
    loading->completed.Add(this, [=, state = loading.get()] {
        if (state->failed) {
            log::Error("Failed to load the scene {}", key);
            if (failed) failed();
            return;
        }
        log::Info("Loaded the scene {}", key);
        if (callback) callback();
    });
}

void AddressableLoader::Unload_Scene() {
    if (!scenes::IsLoaded(sceneKey)) return;
    scenes::Unload(sceneKey);
    log::Info("Unloaded Scene!!!");
}

}  // namespace game

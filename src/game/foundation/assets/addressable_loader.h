#pragma once

#include <functional>
#include <string>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Adds the match's stadium to the loaded scenes and takes it away again. It lives across scenes.
class AddressableLoader : public Behaviour {
public:
    /// The one that woke, or else the scene's; unset when there is none.
    static Ref<AddressableLoader> Instance();

    /// Runs `callback` once the scene is there, or `failed` if it cannot be loaded (it is logged).
    void LoadScene(const std::string& key, std::function<void()> callback = {},
                   std::function<void()> failed = {});
    /// Unloads the scene that was asked for last.
    void Unload_Scene();

private:
    void Awake() override { BecomePersistentInstance(_instance, this); }

    static inline Ref<AddressableLoader> _instance;

    std::string sceneKey;

    REFLECT(AddressableLoader);
};

}  // namespace game

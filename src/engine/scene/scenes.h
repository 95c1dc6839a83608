#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/routine.h"

/// Scenes are named by their path below content/scenes, or in a mounted bundle. Every load happens
/// at the start of a later frame, never inside the call. A missing scene is logged, and all stays.
namespace engine::scenes {

enum class Mode { Single, Additive };

struct Loading {
    /// 0 to 1. It rests at 0.9 while activation is held back.
    float progress = 0;
    bool allowActivation = true;
    bool done = false;
    bool failed = false;
    /// Raised once when done, also after a failure.
    Event<> completed;
};

/// Replaces all scenes; only persistent nodes stay. Of several asked for in a frame, the last wins.
void Load(std::string_view name);
std::shared_ptr<Loading> LoadAsync(std::string_view name, Mode mode = Mode::Single);
/// Loads the scene as Load does, and no other after it: for a screen on which the game ends.
void LoadLast(std::string_view name);
/// Destroys an additive scene at the end of the frame.
void Unload(std::string_view name);

bool Exists(std::string_view name);
bool IsLoaded(std::string_view name);
/// The name of the scene last loaded in single mode.
std::string Current();

/// After the scene's wakes and enables, before its starts.
Event<const std::string&, Mode>& Loaded();

/// Raised with the file's name below the content ("scenes/SceneHome.xml") when a scene, prefab or
/// style file of the build's own content is there but cannot be read. Unlike a downloaded bundle,
/// which is fetched again, nothing in the game mends it.
Event<const std::string&>& Damaged();

}  // namespace engine::scenes

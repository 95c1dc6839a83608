#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "game/foundation/config/scene_names.h"
#include "game/prelude.h"

namespace engine::ui {
class Group;
}  // namespace engine::ui

namespace game {

/// A splash that fades one picture in and out. A scene has this or a `SplashManager`, not both.
class SplashScript : public Behaviour {
    void Awake() override;
    void Start() override { StartRoutine(SplashAndLoadGame()); }
    Routine SplashAndLoadGame();

    Ref<ui::Group> imgSplash1;
    /// Shown just before the scene changes.
    Ref<Node> BG;
    std::string LevelName = scene_names::kAuthentication;
    /// Seconds of the fade-in, which is full after 1, and again of the hold.
    float Delay = 1.5f;

    REFLECT(SplashScript, imgSplash1, BG, LevelName, Delay);
};

}  // namespace game

#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine::ui {
class Slider;
}  // namespace engine::ui

namespace game {

/// Runs the loading scene on the way home.
class SceneLoader : public Behaviour {
    void Start() override;

    Ref<ui::Slider> pbLoadingBar;

    REFLECT(SceneLoader, pbLoadingBar);
};

}  // namespace game

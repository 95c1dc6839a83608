#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

class SceneLoadingPanel;
class TipsManager;

/// Runs the loading scene on the way into a match, which starts once the bar is full.
class AsyncSceneLoader : public Behaviour {
    void Start() override;
    Routine LoadYourAsyncScene();
    Routine ChangeTips();

    Ref<TipsManager> tips;
    Ref<SceneLoadingPanel> _sceneLoadingPanel;

    REFLECT(AsyncSceneLoader, tips, _sceneLoadingPanel);
};

}  // namespace game

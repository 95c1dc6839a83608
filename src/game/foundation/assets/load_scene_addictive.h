#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Switches off the camera that a stadium scene has for being looked at alone.
class LoadSceneAddictive : public Behaviour {
public:
    /// Switches it off a second after the match scene has loaded.
    Routine LoadingScene();

private:
    void Awake() override { cameraObject->SetActive(false); }

    Ref<Node> cameraObject;

    REFLECT(LoadSceneAddictive, cameraObject, LoadingScene);
};

}  // namespace game

#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

class MultiplayerGameManager;
class SpecialShotAudioPlayer;
class SpecialShotNameAnimation;

/// Makes a show of a special shot that connects: banner, effects, camera and commentary.
class SpecialShotFxHandler : public Behaviour {
private:
    void OnEnable() override;
    void OnDisable() override;
    void PlaySpecialShotFX(const std::string& shotId, Vec3 hitPosition, Ref<Node> ball);
    void CloseSpecialShotUiAnimation();

    Ref<MultiplayerGameManager> multiplayerGameManager;
    Ref<SpecialShotNameAnimation> specialShotNameAnimation;
    Ref<SpecialShotAudioPlayer> specialShotAudioPlayer;

    REFLECT(SpecialShotFxHandler, multiplayerGameManager, specialShotNameAnimation,
            specialShotAudioPlayer);
};

}  // namespace game

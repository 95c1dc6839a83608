/*
 * Plays the steps of animDatas as one sequence on Start, and loads the sign-in scene once the
 * sequence completes.
 */
#include "game/foundation/start_up/splash_manager.h"

#include "engine/scene/scenes.h"
#include "game/foundation/config/scene_names.h"

namespace game {

REGISTER(SplashManager);

void SplashManager::Start_Animation() {
    PlaySteps(sequence_AnimData, this, animDatas).OnComplete(ChangeSceneToHome);
}

void SplashManager::ChangeSceneToHome() {
    scenes::Load(scene_names::kAuthentication);
}

}  // namespace game

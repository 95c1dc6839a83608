/*
 * Starts the intro loop from Start, since BGMManager sets its instance in Awake.
 */
#include "game/presentation/audio/init_bgm.h"

#include "game/presentation/audio/bgm_manager.h"

namespace game {

REGISTER(InitBGM);

void InitBGM::Start() {
    if (FindByTag("bgm")) BGMManager::instance->PlayGameIntroLoop();
}

}  // namespace game

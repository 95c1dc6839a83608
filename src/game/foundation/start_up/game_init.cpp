/*
 * Applies the target frame rate and the log switch once, when its node starts.
 */
#include "game/foundation/start_up/game_init.h"

#include "game/foundation/config/game_data.h"

namespace game {

REGISTER(GameInit);

void GameInit::Start() {
    Time::targetFrameRate = GameData::TARGET_FPS;
    log::SetEnabled(_enableDebugger);
}

}  // namespace game

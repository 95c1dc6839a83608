/*
 * Passes the end of the display and each late update on to the manager's shared instance.
 */
#include "game/bowling_fielding/fielding/opponent_fielder.h"

#include "game/bowling_fielding/fielding/fielding_manager.h"

namespace game {

REGISTER(OpponentFielder);

void OpponentFielder::OffDisplay() {
    FieldingManager::_instance->OffDisplay();
}

void OpponentFielder::LateUpdate() {
    FieldingManager::_instance->AimOppoFielderCamera();
}

}  // namespace game

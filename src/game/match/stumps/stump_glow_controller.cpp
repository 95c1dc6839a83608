/*
 * Passes the glow events of an animation on to each listed set, unless the config disables stump
 * LEDs.
 */
#include "game/match/stumps/stump_glow_controller.h"

#include "game/foundation/config/game_data.h"

namespace game {

REGISTER(StumpGlowController);

void StumpGlowController::Glow(bool on) {
    if (!GameData::stumpLedEnabled) return;
    for (const Ref<StumpGlow>& glow : stumpGlows) glow->Glow(on);
}

}  // namespace game

/*
 * Hands a successful ad view on to the rain menu, keeping no progress itself.
 */
#include "game/legacy/share/skip_rain_call_back.h"

#include "game/match/older_modes/rain_stats_menu.h"

namespace game {

REGISTER(SkipRainCallBack);

void SkipRainCallBack::AdShownSuccessfull() {
    rainStats->OnSkipRainSuccessful();
}

}  // namespace game

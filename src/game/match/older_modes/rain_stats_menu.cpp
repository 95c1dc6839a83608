#include "game/match/older_modes/rain_stats_menu.h"

namespace game {

REGISTER(RainStatsMenu);

void RainStatsMenu::OnSkipRainSuccessful() {
    onRainSkipped.Raise();
    node->SetActive(false);
}

}  // namespace game

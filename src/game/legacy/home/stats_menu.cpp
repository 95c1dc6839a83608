#include "game/legacy/home/stats_menu.h"

namespace game {

REGISTER(StatsMenu);

}  // namespace game

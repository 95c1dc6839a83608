#include "game/home/help/help_panel.h"

namespace game {

REGISTER(HelpPanel);

}  // namespace game

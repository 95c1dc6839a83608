#include "game/home/navigation/popup_manager.h"

namespace game {

REGISTER(PopupManager);

}  // namespace game

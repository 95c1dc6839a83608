#include "game/home/popups/info_popup.h"

namespace game {

REGISTER(InfoPopup);

}  // namespace game

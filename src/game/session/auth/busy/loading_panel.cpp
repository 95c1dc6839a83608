/*
 * Registers LoadingPanel with the engine; its behaviour is written inline in the header.
 */
#include "game/session/auth/busy/loading_panel.h"

namespace game {

REGISTER(LoadingPanel);

}  // namespace game

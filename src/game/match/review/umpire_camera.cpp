#include "game/match/review/umpire_camera.h"

namespace game {

REGISTER(UmpireCamera);

}  // namespace game

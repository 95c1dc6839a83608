/*
 * Registers the component; its angle is not reflected but computed at run time.
 */
#include "game/bowling_fielding/field_setting/fielding_position.h"

namespace game {

REGISTER(FieldingPosition);

}  // namespace game

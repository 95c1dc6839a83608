/*
 * Registers a component that only holds data.
 */
#include "game/cards/records/bat_card_property.h"

namespace game {

REGISTER(BatCardProperty);

}  // namespace game

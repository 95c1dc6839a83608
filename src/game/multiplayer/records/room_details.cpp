/*
 * Registers the row component; the includes complete types its header only forward-declares.
 */
#include "game/multiplayer/records/room_details.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace game {

REGISTER(RoomDetails);

}  // namespace game

/*
 * Registers two rotating behaviours that differ in their starting speed.
 */
#include "game/home/motion/loops/auto_rotate.h"

namespace game {

REGISTER(AutoRotate);
REGISTER_AS(QuickRotate, "Rotate");

}  // namespace game

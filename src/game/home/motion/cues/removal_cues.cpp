/*
 * Registers two behaviours, one that destroys its node after a delay and one that only deactivates
 * it.
 */
#include "game/home/motion/cues/removal_cues.h"

namespace game {

REGISTER(DeleteAfterDelay);
REGISTER(DisableSpriteAnim);

}  // namespace game

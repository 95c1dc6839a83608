/*
 * Registers the class that carries the crowd flag, which runs no code of its own.
 */
#include "game/presentation/stadium/audience_animation.h"

namespace game {

REGISTER(AudienceAnimation);

}  // namespace game

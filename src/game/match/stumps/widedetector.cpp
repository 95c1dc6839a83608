/*
 * Records the ball's position as it enters this trigger; a later entry overwrites an earlier one.
 */
#include "game/match/stumps/widedetector.h"

#include "engine/physics/collider.h"
#include "game/batting/ball/ball.h"

namespace game {

REGISTER(Widedetector);

void Widedetector::OnTriggerEnter(Collider& other) {
    if (other.node == ball->node) collisionPos = ball->node->Position();
}

}  // namespace game

#include "game/presentation/celebrations/cup_in_hand.h"

#include "engine/animation/animator.h"

namespace game {

REGISTER(CupInHand);

Quat CupInHand::Upright(const Node& holder) {
    Vec3 facing = holder.Forward();
    facing.y = 0;
    // A holder who faces straight up or down gives no way to turn; the cup keeps the world's.
    if (glm::length(facing) < 1e-4f) return {1, 0, 0, 0};
    return math::LookRotation(glm::normalize(facing));
}

void CupInHand::LateUpdate() {
    const Ref<Node> hand = node->Parent();
    if (!hand) return;
    const Ref<Animator> holder = hand->GetInParent<Animator>();
    node->SetRotation(Upright(holder ? *holder->node : *hand));
}

}  // namespace game

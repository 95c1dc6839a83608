/*
 * Grows a node from zero to its target scale on each enabling, then deactivates it.
 */
#include "game/home/motion/cues/test_animation.h"

#include "engine/tween/tween.h"

namespace game {

REGISTER(TestAnimation);

void TestAnimation::OnEnable() {
    // A growth cut short by disabling could otherwise compete with the new one.
    tween::Kill(this);
    node->SetLocalScale(Vec3(0));
    node->SetLocalPosition(targetPosition);
    tween::Scale(node, targetScale, animationDuration)
        .Ease(easingType)
        .Owner(this)
        .OnComplete([this] { SetActive(false); });
}

}  // namespace game

/*
 * Tints an image towards a random colour and restarts on completion, so that each run picks anew.
 */
#include "game/home/motion/loops/color_changer.h"

#include "engine/ui/image.h"

namespace game {

REGISTER(ColorChanger);

tween::Tween ColorChanger::Begin() {
    node->SetLocalScale(Vec3(1));
    // With no colours there is nothing to pick, and no motion starts.
    if (colors.empty()) return {};
    return tween::Tint(image, Random().Pick(colors), duration).Owner(this).OnComplete([this] {
        Restart();
    });
}

}  // namespace game

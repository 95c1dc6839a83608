/*
 * Moves the shine from StartPos to EndPos for ever, starting afresh on each restart.
 */
#include "game/home/motion/attention/shine_effect.h"

#include "engine/ui/image.h"
#include "engine/ui/rect.h"

namespace game {

REGISTER(ShineEffect);

tween::Tween ShineEffect::Begin() {
    const Ref<ui::Rect> rect = shine->GetRect();
    rect->SetAnchoredPosition(StartPos);
    // Halving keeps there and back within duration: 1 second becomes 0.5 each way.
    return tween::AnchorMove(rect, EndPos, isReverseEnabled ? duration / 2 : duration)
        .Ease(Ease::Linear)
        .Delay(resetDuration)
        .Loops(tween::kForever, isReverseEnabled ? tween::Loop::Yoyo : tween::Loop::Restart);
}

}  // namespace game

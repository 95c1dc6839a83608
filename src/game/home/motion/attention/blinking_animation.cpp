/*
 * Zooms a node back and forth and restores its scale when a finite run completes.
 */
#include "game/home/motion/attention/blinking_animation.h"

namespace game {

REGISTER(BlinkingAnimation);

void BlinkingAnimation::StartZooming() {
    // A second start in mid-zoom would record a half-zoomed scale as the original.
    if (zoom) return;
    zoom =
        tween::Scale(node, zoomScale, zoomDuration)
            .Ease(Ease::InOutQuad)
            .Loops(zoomCount, tween::Loop::Yoyo)
            .Owner(this)
            .OnComplete([this, original = node->LocalScale()] { node->SetLocalScale(original); });
}

}  // namespace game

/*
 * Fits the node's canvas to a 1920 by 1080 design on waking and records the resulting scale.
 */
#include "game/home/display/canvas_screen_auto_fix.h"

#include "engine/ui/canvas.h"

namespace game {

REGISTER(CanvasScreenAutoFix);

void CanvasScreenAutoFix::Awake() {
    // The first to wake stays the shared instance; later ones still resize their own canvas.
    if (!instance) instance = this;
    ResizeCanvas();
}

void CanvasScreenAutoFix::ResizeCanvas() {
    const Ref<ui::Canvas> canvas = node->Get<ui::Canvas>();
    canvas->reference = {DEPEND_W, DEPEND_H};
    canvas->FitToScreen();
    scaleRatio = canvas->ScaleFactor();
}

}  // namespace game

#include "game/home/motion/panel_zoom_animation.h"

namespace game {

REGISTER(PanelZoomAnimation);

void PanelZoomAnimation::PlayEnableAnimation(std::function<void()> callback) {
    Zoom(0, 1, std::move(callback));
}

void PanelZoomAnimation::PlayDisableAnimation(std::function<void()> callback) {
    Zoom(1, 0, std::move(callback));
}

void PanelZoomAnimation::Zoom(float from, float to, std::function<void()> callback) {
    motion.Kill();
    node->SetLocalScale(Vec3(from));
    // Real time: a popup must open even while the match is paused.
    motion = tween::Scale(node, to, animDuration).RealTime();
    if (callback) motion.OnComplete(std::move(callback));
}

}  // namespace game

#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/ease.h"
#include "game/prelude.h"

namespace engine::ui {
class Rect;
}  // namespace engine::ui

namespace game {

/// Slides a flag out to the left by its own width, and back.
class UIAnimations : public Behaviour {
public:
    void ButtonPress(bool out) {
        out ? SlideOut(SideFlagrectTransform) : SlideIn(SideFlagrectTransform);
    }
    void SlideIn(const Ref<ui::Rect>& rect);
    void SlideOut(const Ref<ui::Rect>& rect);

private:
    Ref<ui::Rect> SideFlagrectTransform;
    float animationDuration = 1;
    Ease animationEase = Ease::OutExpo;

    REFLECT(UIAnimations, SideFlagrectTransform, animationDuration, animationEase, ButtonPress);
};

}  // namespace game

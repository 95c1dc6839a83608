/*
 * Moves or scales a panel in on Start, and out on request. A slide in ends in OnEntered, which
 * starts the fades and the fill. Both exits end in OnExited, which hides the panel and then raises
 * the signal.
 */
#include "game/offline_modes/world_cup/match_layer/ui_animation_manager.h"

#include "engine/tween/tween.h"
#include "engine/ui/rect.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 2, kFillSeconds = 1;

}  // namespace

REGISTER(UIAnimationManager);

void UIAnimationManager::Start() {
    if (panelCheck == PanelCheck::GameSceneIntro2) {
        tween::Scale(node, 0, animationDuration).From();
    } else if (panelCheck != PanelCheck::Result) {
        SlideVerticalOrgPos();
    }
}

Vec3 UIAnimationManager::SlideOffset() const {
    // With an OffsetValue of 0.35, a panel 1000 wide starts, or ends, 700 above its place.
    return kUp * OffsetValue * 2.0f * ui::Rect::Of(node)->Width();
}

void UIAnimationManager::SlideVerticalOrgPos() {
    tween::LocalMove(node, SlideOffset(), animationDuration).Relative().From().OnComplete([this] {
        OnEntered();
    });
}

void UIAnimationManager::OnEntered() {
    for (const Ref<ui::Graphic>& graphic : fadingIn) tween::Fade(graphic, 1, kFadeSeconds);
    if (WorldCupImage) tween::Fill(WorldCupImage, 1, kFillSeconds);
}

void UIAnimationManager::SlideVertically() {
    // The flag is shared by both exits and stays set, so a second request cannot start another
    // tween or raise onExited twice.
    if (std::exchange(leaving, true)) return;
    tween::LocalMove(node, SlideOffset(), exitanimduration).Relative().OnComplete([this] {
        OnExited();
    });
}

void UIAnimationManager::ZoomOut() {
    if (std::exchange(leaving, true)) return;
    tween::Scale(node, 0, exitanimduration).OnComplete([this] { OnExited(); });
}

void UIAnimationManager::OnExited() {
    SetActive(false);
    onExited.Raise();
}

}  // namespace game

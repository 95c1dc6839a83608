/*
 * Sets the time scale from a slider, starts the configured shot, and flips its playback direction
 * on each update.
 */
#include "game/presentation/edge_review/ultra_edge_controller.h"

#include "engine/animation/animator.h"
#include "engine/ui/slider.h"

namespace game {

REGISTER(UltraEdgeController);

void UltraEdgeController::Init() {
    ChangeTimeScale();
    BatsmanAnimator->Play(shotAnimStr);
}

void UltraEdgeController::ChangeTimeScale() {
    Time::SetScale(pbtimeScale->Value());
}

void UltraEdgeController::ToggleSpeed() {
    // Any speed other than 1 becomes 1, so after the first call it alternates between 1 and -1.
    BatsmanAnimator->speed = BatsmanAnimator->speed != 1 ? 1 : -1;
}

}  // namespace game

/*
 * Poses the prop for the batsman's hand, then shows it and starts the same state on each animator
 * beneath it.
 */
#include "game/bowling_fielding/fielding/premium_boundary_catcher_props.h"

#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"
#include "game/presentation/cameras/close_ups/premium_fielder_camera_controller.h"

namespace game {

REGISTER(PremiumBoundaryCatcherProps);

void PremiumBoundaryCatcherProps::SetBoundaryFielder() {
    // Only a left-hander moves the prop; for a right-hander it keeps its present pose.
    if (battingController->GetBatsman(1)->isLeftHand)
        node->SetLocalPose(LeftHanderPos, math::Euler(LeftHandRot));
}

void PremiumBoundaryCatcherProps::Play() {
    SetActive(true);
    for (const Ref<Animator>& figure : node->GetAllInChildren<Animator>())
        figure->PlayFrom(animation);
}

}  // namespace game

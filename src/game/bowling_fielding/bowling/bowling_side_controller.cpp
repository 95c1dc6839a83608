/*
 * Finds which side marker lies under a tap and passes that side to the director, or to the match's
 * controller when there is no director, so one of the two must be set.
 */
#include "game/bowling_fielding/bowling/bowling_side_controller.h"

#include "engine/camera/camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"

namespace game {

namespace {
constexpr float kTapRange = 5000;
}

REGISTER(BowlingSideController);

Ref<Node> BowlingSideController::BowlerPosition(BowlingType type) const {
    // The list needs an entry for each type, or at() throws: LeftArmLegSpin is 7 and asks for the
    // eighth.
    return bowlerPositions.at(static_cast<size_t>(type));
}

void BowlingSideController::SetBowlingSide(BowlingSide value) {
    if (director) return director->BowlingSideChanged(value);
    bowlingController->BowlingSideChanged(value);
}

bool BowlingSideController::CheckBowlingDirectionSelection(Vec2 screenPoint) {
    const Ref<Camera> view = camera ? camera : Camera::Main();
    if (!node->ActiveInHierarchy() || !view) return false;
    const auto hit = physics::Raycast(view->ScreenPointToRay(screenPoint), kTapRange, layer);
    const auto marker = hit ? hit->collider->node->Get<BowlingSideController>() : nullptr;
    if (!marker) return false;
    // The side is the hit marker's, not this one's, so two markers asked about one tap report the
    // same side.
    SetBowlingSide(marker->side);
    return true;
}

}  // namespace game

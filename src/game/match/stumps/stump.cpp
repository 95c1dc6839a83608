/*
 * Reports the first touch of a ball, then stays deaf until its collider is switched on again. It
 * only plays the break animation when told to, and passes the leg-before questions on to the
 * detector.
 */
#include "game/match/stumps/stump.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/batting/ball/ball.h"
#include "game/match/review/lbw_detector.h"
#include "game/match/stumps/stump_controller.h"

namespace game {

REGISTER(Stump);

void Stump::OnTriggerEnter(Collider& other) {
    if (!ballLayer.Has(other.node->layer)) return;
    // Switched off first, so the same ball can't break the set twice. `Reset` switches it on
    // again.
    collider->SetEnabled(false);
    if (stumpController) stumpController->StumpHit(this, other.node->GetInParent<Ball>());
    if (listener) listener->StumpHit(this, other.node->GetInParent<Ball>());
}

void Stump::EnableCollider(bool enable) {
    // For the lower set the collider goes off even when `enable` is true; `Reset` sets it directly
    // and so gets round this rule.
    collider->SetEnabled(enable && location != StumpLocation::Lower);
}

void Stump::Reset() {
    collider->SetEnabled(true);
    animator->Play(resetAnimationStr);
}

void Stump::PlayStumpHitType(StumpHitType hitType) {
    // Indexed by the value of `StumpHitType`, so the order must match the enum, and a new hit type
    // needs an entry here.
    const std::string* states[] = {&slowHitAnimationStr, &fastHitAnimationStr,
                                   &closeHitAnimationStr, &throwHitAnimationStr};
    animator->Play(*states[static_cast<int>(hitType)]);
}

Vec3 Stump::RandomTarget() const {
    return Random().Pick(randomTargets)->Position();
}

bool Stump::IsPosibilyLBW(bool isLeftHandBatsman, Ref<Ball> ball, Vec3 pitch, Vec3 pointOfImpact,
                          bool isUmpire) const {
    // All three must hold: where the ball pitched, where it struck, and whether it would reach the
    // stumps. The detector's range check runs last, only if the first two pass.
    return IsPositionWithinLegStump(pitch, isLeftHandBatsman) && IsPositionInLine(pointOfImpact) &&
           lbwDetector->IsBallWithinStumpRange(ball, isUmpire);
}

bool Stump::IsPositionInLine(Vec3 position) const {
    return lbwDetector->IsPositionInLine(position);
}

bool Stump::IsPositionWithinLegStump(Vec3 position, bool isLeftHandBatsman) const {
    return lbwDetector->IsPositionWithinLegStump(isLeftHandBatsman, position);
}

}  // namespace game

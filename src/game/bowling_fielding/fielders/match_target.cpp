/*
 * Restarts a clip from the origin, turned half round, and asks the animator to bring a bone to the
 * target.
 */
#include "game/bowling_fielding/fielders/match_target.h"

#include "engine/animation/animator.h"

namespace game {

REGISTER(MatchTarget);

void MatchTarget::Jump() {
    node->SetPosition({});
    node->SetEulerAngles({0, 180, 0});
    Animator& animator = *node->Get<Animator>();
    animator.PlayFrom(state);
    // The weights match x and z only, so the height stays the clip's own.
    animator.MatchTarget(target->Position() + kForward, avatarTarget, {1, 0, 1},
                         startnormalizedTime, targetNormalizedTime);
}

}  // namespace game

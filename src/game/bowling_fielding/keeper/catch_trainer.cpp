/*
 * Plays the listed clips in turn, each started by the catch event of the one before, and saves the
 * table after the last.
 */
#include "game/bowling_fielding/keeper/catch_trainer.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "game/bowling_fielding/bowling/ball_length_indicator.h"

namespace game {

REGISTER(KeeperTrainer);
REGISTER(FielderTrainer);

void CatchTrainer::PlayNext() {
    if (animationsPointer == animationsList.size())
        return table.SaveAnimationDetails(animationInfo);
    animationStartTime = Time::Now();
    animator->speed = 1;
    animator->PlayFrom(animationsList[animationsPointer].animation);
}

void CatchTrainer::AnimationClipFrame(std::string animationName) {
    // Ignores events that arrive once the list is finished.
    if (animationsPointer == animationsList.size()) return;
    CatchAnimationsXML::AnimationInfo row{animationName,
                                          static_cast<float>(Time::Now() - animationStartTime),
                                          avatar->InverseTransformPoint(hand->Position())};
    // Compared by address, so the trainer must hold the keeper's table itself and not a copy.
    if (&table == &KeeperCatchAnimationsXML)
        row.ball_length = BallLengthIndicator::Text(animationsList[animationsPointer].ballLength);

    // A clip that is listed twice overwrites its earlier row, so names stay unique.
    const auto earlier = std::ranges::find(animationInfo, animationName,
                                           &CatchAnimationsXML::AnimationInfo::animation_name);
    (earlier == animationInfo.end() ? animationInfo.emplace_back() : *earlier) = row;
    ++animationsPointer;
    PlayNext();
}

}  // namespace game

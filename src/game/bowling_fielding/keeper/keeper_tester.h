#pragma once

#include "game/bowling_fielding/keeper/new_keeper.h"

namespace game {

/// An authoring tool: a keeper who takes the table's places as the world's, and holds the ball at
/// each `AnimationClipFrame` event.
class KeeperTester : public NewKeeper {
public:
    void AnimationClipFrame() { HoldBall(); }

private:
    void Start() override;

    REFLECT_DERIVED(KeeperTester, NewKeeper, AnimationClipFrame);
};

}  // namespace game

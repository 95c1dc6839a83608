#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// A small trophy beside whoever leads an online match.
class GamePlayTrophyHandling : public Behaviour {
public:
    /// 1 when the user leads, 2 when the opponent does, anything else when they are level.
    void UpdateTrophyBasedOnScore(int leadVal);

private:
    Ref<Node> obj_PlayerTrophy, obj_OppoTrophy;

    REFLECT(GamePlayTrophyHandling, obj_PlayerTrophy, obj_OppoTrophy);
};

}  // namespace game

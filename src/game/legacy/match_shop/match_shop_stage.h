#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

class GameSceneStoreManager;

/// Opened over a match against the computer (`scene add Staged/MatchShop`), it makes that match
/// one of an older mode, wakes its sleeping kit shop and decides the kit shop's button beside the
/// striker before every ball, as the older modes' match code would. A live match never does.
class MatchShopStage : public Behaviour {
private:
    void Start() override;
    /// The match's end takes the button away.
    void Update() override;
    /// The button, shown to the user's batting side until the match is over.
    void DecideButton();

    /// The older mode whose match this stands for: the test series by default, a mode in which
    /// the shop is open to a batting side.
    int matchFormat = 2;
    Ref<GameSceneStoreManager> shop;
    bool ended = false;

    REFLECT(MatchShopStage, matchFormat);
};

}  // namespace game

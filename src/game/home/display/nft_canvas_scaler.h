#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Makes its node's canvas follow the screen's width or height, by the screen's shape.
class NFTCanvasScaler : public Behaviour {
public:
    void Set_Scale();
    /// For every canvas, and with no middle way between the two.
    void RescaleAllCavases();

private:
    void Awake() override { Set_Scale(); }
    /// 0 follows the width and 1 the height.
    float MatchFor(bool wideScreen) const { return wideScreen != canInverse ? 1 : 0; }

    bool canInverse = false;

    REFLECT(NFTCanvasScaler, canInverse, Set_Scale, RescaleAllCavases);
};

}  // namespace game

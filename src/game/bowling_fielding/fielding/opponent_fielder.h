#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// The fielder of the inset that shows the user's card catching the opponent. He keeps the inset's
/// camera on himself.
class OpponentFielder : public Behaviour {
public:
    void OffDisplay();

private:
    void LateUpdate() override;

    REFLECT(OpponentFielder, OffDisplay);
};

}  // namespace game

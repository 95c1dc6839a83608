#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Explains how a prize pool is shared out. It lies on the backend's overlay.
class PrizePoolInfoPopup : public Behaviour {
public:
    void CloseButtonClicked();

    REFLECT(PrizePoolInfoPopup, CloseButtonClicked);
};

}  // namespace game

#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Records what becomes of an exit popup.
class PanelQuit : public Behaviour {
public:
    void OnYesButtonClick();
    void OnNoButtonClick();

private:
    void OnEnable() override;

    REFLECT(PanelQuit, OnYesButtonClick, OnNoButtonClick);
};

}  // namespace game

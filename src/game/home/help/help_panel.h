#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Lies over the home screen, outside its stack of panels.
class HelpPanel : public Behaviour {
public:
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    void CloseButtonClicked() { Hide(); }

    REFLECT(HelpPanel, Show, Hide, CloseButtonClicked);
};

}  // namespace game

/*
 * Shows a popup through its own activity; its closing is remembered in the preferences.
 */
#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

class WhatsNewPopup : public Behaviour {
public:
    void Show() { SetActive(true); }
    void CloseButton();

    REFLECT(WhatsNewPopup, Show, CloseButton);
};

}  // namespace game

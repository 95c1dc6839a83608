/*
 * Opens and closes a popup by switching one node, the blocker, on and off.
 */
#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

class InfoPopup : public Behaviour {
public:
    void ShowPopup() { blocker->SetActive(true); }
    void HidePopup() { blocker->SetActive(false); }

private:
    Ref<Node> blocker;

    REFLECT(InfoPopup, blocker, ShowPopup, HidePopup);
};

}  // namespace game

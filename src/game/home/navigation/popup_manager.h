/*
 * Holds references alone and has no behaviour of its own; code that opens a panel picks the member
 * it needs from here.
 */
#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// The home scene's panels, as `PanelManager::SwitchPanel` takes them.
class PopupManager : public Behaviour {
public:
    // Each may be missing from a scene, so test before use; `menu::SwitchTo` does so and logs an
    // error for null.
    OptionalRef<Node> panel_ProfileInfo, panel_Settings, panel_HelpSection, panel_Objectives,
        panel_DailyLoginReward, panel_Notification, panel_GameModes, panel_Store,
        panel_SpinWheelPopup, downloadedPopup;

    REFLECT(PopupManager, panel_ProfileInfo, panel_Settings, panel_HelpSection, panel_Objectives,
            panel_DailyLoginReward, panel_Notification, panel_GameModes, panel_Store,
            panel_SpinWheelPopup, downloadedPopup);
};

}  // namespace game

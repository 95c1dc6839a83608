#pragma once

// What the lobby's panels have in common.

#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "game/home/navigation/menu_actions.h"

namespace game {

/// Grows a panel from nothing to its full size.
void ZoomIn(NodeOf panel);
/// Destroys the children of a list, but for the first `kept`.
void ClearRows(NodeOf list, int kept = 0);
/// A time of the server's on the device's clock; empty if it is no time.
std::string LocalTimeText(std::string_view time, std::string_view pattern = "dd/MM/yyyy HH:mm:ss");

/// Shows the busy indicator until the callback that it returns is called, even if by then the
/// screen that asked is gone.
template <class Callback>
auto BusyUntil(Callback callback) {
    menu::ShowBusy(true);
    return [callback = std::move(callback)](const auto& answer) mutable {
        menu::ShowBusy(false);
        callback(answer);
    };
}

}  // namespace game

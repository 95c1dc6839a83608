#pragma once

#include <functional>
#include <string>

#include "game/session/facade/server_manager.h"

// What the World Cup's screens say and ask in the same way.
namespace game::world_cup {

void ShowWarning(std::string content, bool closeButton = false);
/// The backend's message, or a general one.
void ShowReplyError(std::string header, const APIResponse& reply);
/// The popup's first button declines.
void Ask(std::string header, std::string content, std::string decline, std::string accept,
         std::function<void()> onAccept);

/// Has the server charge a fee of the difficulty in force, behind the busy indicator. A fee in gems
/// is also taken off the local wallet. A refusal is shown, and `onPaid` does not run.
void PayFee(WorldCupDeductType fee, ReplyCallback onPaid);

}  // namespace game::world_cup

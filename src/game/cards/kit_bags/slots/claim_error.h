#pragma once

#include <functional>

#include "game/session/net/api_response.h"

namespace game {

/// Says why a kit bag was not opened. `onRefusal` follows the notice only if the server gave a
/// reason.
void ShowClaimError(const APIResponse& reply, std::function<void()> onRefusal = {});

}  // namespace game

#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "game/home/rewards/reveal/reward.h"
#include "game/session/net/api_response.h"

namespace game::claims {

// What the store, the daily rewards, the wheel and the missions do with a reward. Rewards go by
// their unique names, in any case of letters.

using Action = std::function<void()>;

/// The pictures of the scene's reward overlay; empty in a scene without one.
const RewardTypes& Pictures();

/// Shows the card if there is one, and otherwise the amount. `then` follows when the player has
/// dismissed it, or at once if it can't be shown.
void Reveal(std::string_view uniqueName, int quantity, const std::optional<CardDetails>& card,
            Action then);

/// Changes the free side's coins or gems by that much. Other rewards are not in the wallet.
void Book(std::string_view uniqueName, int change);

/// Takes the answer to a claim of a daily reward or a mission: hides the busy indicator, and either
/// renews the badges or tells the player of the refusal and gives none.
std::optional<RewardResponse> Accept(const APIResponse& reply);

}  // namespace game::claims

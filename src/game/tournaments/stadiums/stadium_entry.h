#pragma once

#include <optional>

namespace game {

struct APIResponse;

/// The steps into a match at the session's stadium, from the list or from a result.
class StadiumEntry {
public:
    static bool CanAfford();
    /// Whether all kit-bag slots are taken, which the result panel will want to know too. None if
    /// the reply does not say.
    static std::optional<bool> StoreSlotsFilled(const APIResponse& reply);
    static void FindMatch();
};

}  // namespace game

#pragma once

#include <functional>
#include <span>
#include <string>

namespace game {

struct SaveCardData;

/// The rule for playing with tradeable cards.
class TradeableTeam {
public:
    /// A batsman in the first place, and a bowler in any other.
    static bool Qualifies(std::span<const SaveCardData> team);
    /// Tests the user's team. If it falls short, says `refusal` and offers the marketplace; in a
    /// build without one, says `need` and where such a team comes from instead.
    static bool Check(std::string refusal, std::string need, std::function<void()> visitMarketplace,
                      bool showCloseButton = true);
};

}  // namespace game

#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/cards/records/player_card.h"

/// The steps by which a bot's team is made about as strong as the user's.
namespace game::ai_team {

/// Cards of each grade, Common first.
using Split = std::array<int, 4>;

/// Counts each level for the highest grade that starts at or below it.
Split SplitByLevel(const std::vector<int>& levels);
/// Every way to write `strength` as a sum of the grades' first levels, smallest values first.
std::vector<std::vector<int>> GetPossibleOutComes(int strength, size_t mostValues);
/// Two times in three, another split of up to four cards with that strength, if there is one.
Split GetRandomSplitUp(int cardCount, int strength, const Split& current);
/// Asks `GetRandomSplitUp` two times in three, unless the team is very weak.
Split GetCardSplitData(int cardCount, int strength, const Split& current);
/// Deals the cards of the other grades out among the allowed ones, if there are any.
Split MoveToAllowedGrades(Split split, const std::vector<int>& allowedGrades);
/// A card whose `id` has not been used yet.
std::optional<PlayerCard> SetRandomPlayerFromList(std::vector<PlayerCard> cards,
                                                  const std::vector<std::string>& usedIds);

}  // namespace game::ai_team

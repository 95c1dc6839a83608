#pragma once

#include <string>
#include <string_view>

/// What a player's name may hold, in an account and in a room alike.
namespace server {

inline constexpr int kShortestName = 5, kLongestName = 20;

/// False for what is not shown as a character of its own: every control and format character
/// (Unicode's Cc and Cf) but the few that names written in some scripts need, the line and
/// paragraph separators, a byte that is not UTF-8, and angle brackets, which other players'
/// screens would read as markup.
bool IsNameCharacter(char32_t character);

/// Every character passes IsNameCharacter, and there are at most kLongestName of them.
bool IsSoundName(std::string_view name);

/// The name as others see it, to tell names apart: without the characters that show as nothing,
/// with every kind of space as one plain one. Letter case is left to the store's comparison.
std::string NameKey(std::string_view name);

}  // namespace server

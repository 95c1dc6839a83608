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

/// Whether a player may take the name now: it is sound, at least kShortestName of its characters
/// show, and it holds no filler (U+3164 and its kind), which some screens draw as a blank and
/// others as nothing. A name taken before may hold one, and stays sound.
bool MayTakeName(std::string_view name);

/// The name as it is stored: in Unicode's composed form (NFC), so that what shows the same is
/// written one way. Bytes that are not UTF-8 are left as they stand.
std::string NormalName(std::string_view name);

/// The name as others see it: in NFC, without the characters that show as nothing, and with
/// every kind of space, and every blank as wide as one (U+2800), as one plain space between
/// words. Its length is how many characters show.
std::string ShownName(std::string_view name);

/// The name as names are told apart: the shown name with the case of its letters folded, as
/// Unicode folds it ("Straße" and "STRASSE" are one name). Folding may make it longer than the
/// name.
std::string NameKey(std::string_view name);

}  // namespace server

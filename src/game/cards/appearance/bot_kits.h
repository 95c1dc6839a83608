#pragma once

#include <array>
#include <string>
#include <string_view>

/// The kits that a bot's side wears. The content builder compiles this file too, to picture the
/// bot's cards in them, so it needs nothing but the standard library and the engine's text.
namespace game::bot_kits {

/// Country kits, in order: in the first two, neighbours are alike.
inline constexpr std::array<std::string_view, 9> kKits{"AUS", "BAN", "NZ",  "IND", "SL",
                                                       "WI",  "RSA", "ENG", "PAK"};

/// The kit that the card `cardId` wears for a bot in place of `kit`, when that is the user's: one
/// of `kKits` other than it. It is chosen by the card, not drawn, so that the match's chance does
/// not depend on whose kit clashed, and so that each card's picture in it can be made beforehand.
/// A kit not among them counts as the first.
std::string Instead(std::string_view kit, std::string_view cardId);

}  // namespace game::bot_kits

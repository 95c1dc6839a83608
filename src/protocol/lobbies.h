#pragma once

#include <string>
#include <string_view>

namespace protocol {

/// The room type of a private duel, as a pot's record names it.
inline constexpr std::string_view kPrivateRoomType = "PRIVATE";

/// The lobby of a 1-vs-1 pot: "Lobby_<server kind>_OneVsOne_<room type>_<pot name>".
std::string OneVsOneLobby(std::string_view serverKind, std::string_view roomType,
                          std::string_view potName);

/// Whether the lobby is a private duel's, whose rooms are entered only by their code.
bool IsPrivateDuelLobby(std::string_view lobby);

}  // namespace protocol

/*
 * Builds lobby names and recognises private ones by the same marker, so both functions depend on
 * one layout.
 */
#include "protocol/lobbies.h"

#include <fmt/format.h>

namespace protocol {
namespace {

constexpr std::string_view kOneVsOne = "_OneVsOne_";

}  // namespace

std::string OneVsOneLobby(std::string_view serverKind, std::string_view roomType,
                          std::string_view potName) {
    return fmt::format("Lobby_{}{}{}_{}", serverKind, kOneVsOne, roomType, potName);
}

bool IsPrivateDuelLobby(std::string_view lobby) {
    // The closing underscore makes the room type match as a whole, not as the start of a longer
    // one.
    return lobby.find(fmt::format("{}{}_", kOneVsOne, kPrivateRoomType)) != lobby.npos;
}

}  // namespace protocol

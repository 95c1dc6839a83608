#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace protocol {

/// A property, an event's payload or a remote call's argument. It keeps its type on the wire:
/// true is not "true", and 1 is not 1.0f.
using RoomValue = std::variant<int, float, bool, std::string>;

/// The custom properties of a room or a player.
using RoomProperties = std::map<std::string, RoomValue, std::less<>>;

/// The value under `key`, or `fallback` if there is none of type T.
template <typename T>
T PropertyOr(const RoomProperties& properties, std::string_view key, T fallback = {}) {
    const auto found = properties.find(key);
    const T* value = found == properties.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

/// Overwrites key by key. Nothing is ever deleted, because writers send tables that may be stale.
void MergeProperties(RoomProperties& into, const RoomProperties& changes);

/// For logs and labels: "7", "0.5", "True", or the text itself.
std::string ToString(const RoomValue& value);

/// For logs: "{key=value, key=value}".
std::string ToString(const RoomProperties& properties);

struct RoomOptions {
    int maxPlayers = 2;
    bool isVisible = true;  ///< A random join can find it.
    bool isOpen = true;     ///< Newcomers may enter; a rejoin is always allowed.
    bool publishUserIds = true;
    int playerTtlMs = 0;     ///< How long the seat of an inactive player is kept.
    int emptyRoomTtlMs = 0;  ///< How long the room outlives its last active player.
    RoomProperties properties;
    std::vector<std::string> lobbyProperties;  ///< The keys that a lobby filter may test.
};

struct RoomPlayer {
    int number = 0;      ///< From 1, in order of arrival; kept over a rejoin.
    std::string userId;  ///< The backend's user id. Empty for others if the room hides ids.
    std::string nickName;
    bool isInactive = false;  ///< Gone, but the seat is still kept.
    RoomProperties properties;
};

/// A room as its players see it.
struct Room {
    std::string name;
    int maxPlayers = 0;
    bool isVisible = false;
    bool isOpen = false;
    int masterNumber = 0;
    RoomProperties properties;
    std::vector<RoomPlayer> players;  ///< By number, the inactive ones too.

    /// Counts inactive players too.
    int PlayerCount() const { return static_cast<int>(players.size()); }

    const RoomPlayer* FindPlayer(int number) const;
    RoomPlayer* FindPlayer(int number);
};

/// How a random join picks among the rooms that fit.
enum class RoomMatching {
    Fill,    ///< The oldest.
    Serial,  ///< Each in turn.
};

/// Why a join failed.
enum class JoinError {
    NoMatch = 1,
    BadFilter,
    RoomClosed,
    RoomFull,
    AlreadySeated,
    SeatLost,  ///< A rejoin came after the seat or the room had expired.
};

}  // namespace protocol

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/room_values.h"

namespace protocol {

/// One WebSocket text between a room client and the room service. The comments name the fields
/// that each kind uses; docs/server.md has the rules.
struct RoomMessage {
    enum class Kind {
        // From the client.
        SignIn,        ///< text: bearer token, name: application version.
        JoinRandom,    ///< lobby, text: filter, number: RoomMatching, options.maxPlayers, player.
        Create,        ///< lobby, options, player.
        JoinOrCreate,  ///< name, lobby, options, player.
        Rejoin,        ///< name, player.
        Leave,         ///< flag: keep the seat.
        Ping,          ///< number: echoed by Pong.

        // In both directions.
        SetOpen,              ///< flag.
        SetRoomProperties,    ///< properties.
        SetPlayerProperties,  ///< properties; from the service also number: whose.
        Event,                ///< code, values: the payload; from the service also number: sender.
        Call,                 ///< name, values, flag: to the sender too.

        // From the service.
        SignedIn,    ///< text: user id.
        Refused,     ///< text: why. The line closes next.
        Joined,      ///< room, number: the receiver's own.
        JoinFailed,  ///< code: JoinError, text, flag: it was a random join.
        Left,
        PlayerEntered,  ///< player, number: the master's.
        PlayerLeft,     ///< player (inactive if the seat is kept), number: the master's.
        Pong,           ///< number.
        SignedOut,      ///< The sign-in has ended: logged out, or signed in elsewhere. The line
                        ///< closes next.
    };

    Kind kind = Kind::Ping;
    std::string name;
    std::string lobby;
    std::string text;
    int number = 0;
    int code = 0;
    bool flag = false;
    std::vector<RoomValue> values;
    RoomProperties properties;
    std::optional<RoomOptions> options;
    std::optional<RoomPlayer> player;
    std::optional<Room> room;

    std::string Encode() const;

    /// None for a text that is not a room message.
    static std::optional<RoomMessage> Decode(std::string_view text);
};

}  // namespace protocol

#pragma once

#include <string>
#include <vector>

#include "protocol/room_values.h"

namespace platform {

using protocol::JoinError;
using protocol::PropertyOr;
using protocol::Room;
using protocol::RoomMatching;
using protocol::RoomOptions;
using protocol::RoomPlayer;
using protocol::RoomProperties;
using protocol::RoomValue;

/// Why the connection to the room service ended.
enum class DisconnectCause {
    None = 0,
    ConnectError = 1,
    NameNotResolved = 2,
    Exception = 4,
    ServerTimeout = 5,
    ClientTimeout = 6,
    ServerLogic = 7,
    ServerReasonUnknown = 8,
    SignInRefused = 9,
    OwnDisconnect = 10,
    /// The account logged out, or signed in on another device: the token is no longer valid.
    SignedOut = 11,
};

/// What the room service tells its client. Calls come from RoomClient::Pump only, never from
/// inside a request, and after the client's copy of the room has been brought up to date.
/// A behaviour derives from RoomBehaviour, which subscribes it.
class RoomListener {
public:
    virtual ~RoomListener() = default;

    /// A listener that says no misses the calls of that moment.
    virtual bool IsListening() const { return true; }

    /// Signed in and outside any room: after Connect, and again after OnRoomLeft.
    virtual void OnRoomServiceConnected() {}
    virtual void OnLobbyJoined() {}
    virtual void OnLobbyLeft() {}
    virtual void OnRandomJoinFailed(JoinError /*error*/, const std::string& /*message*/) {}

    /// Also for the room's creator, and after a rejoin.
    virtual void OnRoomJoined() {}
    virtual void OnJoinFailed(JoinError /*error*/, const std::string& /*message*/) {}

    /// After LeaveRoom, and before OnDisconnected if the line ends inside a room.
    virtual void OnRoomLeft() {}

    /// Also when an inactive player comes back.
    virtual void OnPlayerEntered(const RoomPlayer& /*player*/) {}

    /// Comes twice for a player who drops: at once, inactive and still counted, and again when the
    /// seat expires.
    virtual void OnPlayerLeft(const RoomPlayer& /*player*/) {}

    /// Every key that was written, changed or not. The writer hears it too.
    virtual void OnRoomPropertiesChanged(const RoomProperties& /*written*/) {}
    virtual void OnRoomEvent(int /*code*/, const RoomValue& /*payload*/) {}
    virtual void OnRemoteCall(const std::string& /*name*/,
                              const std::vector<RoomValue>& /*arguments*/) {}
    virtual void OnDisconnected(DisconnectCause /*cause*/) {}
};

}  // namespace platform

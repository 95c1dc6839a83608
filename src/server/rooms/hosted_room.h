#pragma once

#include <chrono>
#include <map>
#include <optional>

#include "engine/core/date_time.h"
#include "protocol/room_message.h"
#include "server/net/socket_peer.h"

namespace server {

class HostedRoom;

/// A connection to the room service.
struct RoomVisitor {
    SocketPeer& peer;
    std::string address;  ///< The sender's, as the caps count it (`AddressLimits::KeyOf`).
    std::string userId;   ///< Empty until it has signed in.
    std::string version;
    HostedRoom* room = nullptr;
    int number = 0;        ///< Its seat in that room.
    bool closing = false;  ///< Told to go, as a newer line of its user came.

    void Send(const protocol::RoomMessage& message) const { peer.Send(message.Encode()); }
};

/// One room: its seats, its master and its properties.
class HostedRoom {
public:
    /// `lobby` includes the clients' version; `madeFrom` is the address of the line that made it.
    HostedRoom(std::string name, std::string lobby, protocol::RoomOptions options,
               std::string madeFrom = {});

    const std::string& Name() const { return state.name; }
    const std::string& MadeFrom() const { return madeFrom; }
    const std::string& Lobby() const { return lobby; }
    const protocol::Room& State() const { return state; }
    const std::vector<std::string>& LobbyProperties() const { return lobbyProperties; }
    std::chrono::steady_clock::time_point CreatedAt() const { return createdAt; }

    bool HasActivePlayer() const;
    bool HasSeatOf(std::string_view userId) const;

    /// Why this user cannot take a new seat, if so.
    std::optional<protocol::JoinError> Obstacle(std::string_view userId) const;

    /// Gives the visitor a new seat, or the one that its user already has.
    void Admit(RoomVisitor& visitor, const protocol::RoomPlayer& profile);
    void Release(RoomVisitor& visitor, bool keepSeat, engine::DateTime now);

    /// True if the user's seat is kept for a player who has gone.
    bool KeepsSeatOf(std::string_view userId) const;

    /// Frees the seat kept for the user; false once nobody at all is left in the room.
    bool FreeKeptSeatOf(std::string_view userId);

    /// Applies and passes on a message that only a seated player sends. False if it is not one, or
    /// would make the room too large.
    bool Relay(const RoomVisitor& sender, protocol::RoomMessage message);

    /// Frees the seats whose time is up. False once the room's own is.
    bool Expire(engine::DateTime now);

private:
    struct Seat {
        RoomVisitor* visitor = nullptr;  ///< Null while the player is inactive.
        engine::DateTime keptUntil;
    };

    protocol::RoomPlayer Published(protocol::RoomPlayer player) const;
    void Announce(protocol::RoomMessage::Kind kind, const protocol::RoomPlayer& player);
    void Broadcast(const protocol::RoomMessage& message, int exceptNumber = 0) const;
    void FreeSeat(int number);
    void ChooseMaster();

    std::string lobby;
    std::string madeFrom;
    std::vector<std::string> lobbyProperties;
    bool publishUserIds;
    engine::TimeSpan playerTtl, emptyRoomTtl;
    std::chrono::steady_clock::time_point createdAt = std::chrono::steady_clock::now();

    protocol::Room state;
    std::map<int, Seat> seats;  ///< By player number.
    int lastNumber = 0;
    engine::DateTime emptySince;
};

}  // namespace server

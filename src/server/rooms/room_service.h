#pragma once

#include <functional>
#include <list>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "server/address_limits.h"
#include "server/rooms/hosted_room.h"
#include "server/rooms/room_filter.h"

namespace server {

/// Signs room clients in, finds and makes rooms for them, and lets rooms expire. Rooms live in
/// memory only.
class RoomService {
public:
    /// Gives the user's id, or none for a token that is not valid.
    using Authenticate = std::function<std::optional<std::string>(std::string_view token)>;

    RoomService(Authenticate authenticate, std::function<engine::DateTime()> clock,
                AddressLimits limits = AddressLimits());

    /// The address is the sender's, which caps the lines and rooms that it may hold.
    std::unique_ptr<SocketSession> Connect(SocketPeer& peer, std::string remoteAddress);
    void Tick();

    /// Ends every line of the user, telling it that its sign-in has ended. A seat it held is
    /// kept, as for any line that drops.
    void EndLinesOf(const std::string& userId);

private:
    class Session;
    using SteadyTime = std::chrono::steady_clock::time_point;

    /// A random join that has not been answered yet.
    struct Search {
        RoomVisitor* visitor;
        std::string lobby;
        RoomFilter filter;
        protocol::RoomMessage request;
        SteadyTime answerBy;
    };

    /// A client whose search found nothing, and who will make a room in a moment.
    struct ExpectedHost {
        RoomVisitor* visitor;
        std::string lobby;
        SteadyTime until;
    };

    bool Receive(RoomVisitor& visitor, protocol::RoomMessage message);
    /// Those that are not closing.
    std::size_t CountLines(const std::function<bool(const RoomVisitor&)>& which) const;
    /// Of those from the address, when one is given.
    void EndOldestLineOf(const std::string& userId, const std::string* address = nullptr);
    bool MakeRoomForSeat(const RoomVisitor& visitor);
    void RemoveRooms(const std::unordered_set<const HostedRoom*>& ended);
    bool SignIn(RoomVisitor& visitor, const protocol::RoomMessage& message);
    bool Join(RoomVisitor& visitor, protocol::RoomMessage message);
    void JoinRandom(RoomVisitor& visitor, protocol::RoomMessage request);
    void JoinOrCreate(RoomVisitor& visitor, const protocol::RoomMessage& request);
    void Rejoin(RoomVisitor& visitor, const protocol::RoomMessage& request);
    void Create(RoomVisitor& visitor, std::string name, const protocol::RoomMessage& request);
    void Disconnect(RoomVisitor& visitor);

    HostedRoom* FindRoom(const RoomVisitor& visitor, std::string_view name);
    HostedRoom& AddRoom(std::string name, std::string lobby, const protocol::RoomOptions& options,
                        std::string madeFrom);
    std::vector<HostedRoom*> RoomsFor(const Search& search, const RoomFilter::Query& query);
    bool TryAnswer(const Search& search);
    void AnswerSearches();

    Authenticate authenticate;
    std::function<engine::DateTime()> clock;
    AddressLimits limits;
    std::list<HostedRoom> rooms;  ///< Oldest first.
    /// The same rooms by lobby, oldest first, so that a search looks only at its own lobby's.
    std::unordered_map<std::string, std::vector<HostedRoom*>> lobbies;
    /// Every signed-in line, the one signed in first at the front.
    std::list<RoomVisitor*> lines;
    std::list<Search> searches;
    std::list<ExpectedHost> expectedHosts;
    std::size_t serialTurn = 0;
};

}  // namespace server

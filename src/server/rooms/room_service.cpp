#include "server/rooms/room_service.h"

#include <algorithm>

#include "protocol/lobbies.h"
#include "server/api/secrets.h"
#include "server/rules/player_names.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using protocol::JoinError;
using protocol::RoomMessage;
using Kind = RoomMessage::Kind;
using SteadyClock = std::chrono::steady_clock;

constexpr std::size_t kMaxNameBytes = 256;
constexpr std::size_t kMaxRooms = 10'000;
/// The lines that one user may hold at once; a newer one ends the oldest. The game needs one.
constexpr std::size_t kMaxLinesPerUser = 4;
/// A player is in one match at a time, and may keep a seat in the last one.
constexpr std::size_t kMaxSeatsPerUser = 2;

/// A joiner reads this property on entering, and the creator writes it only after entering.
constexpr std::string_view kTicketProperty = "GAME_AUTH_GAME_ID";

/// Tournament rooms get no ticket before their second player, so they are offered after this.
constexpr auto kTicketGrace = 1s;

/// Without this wait, two players who search at the same moment would each make a room.
constexpr auto kHostWait = 2500ms;

std::string_view Explain(JoinError error) {
    switch (error) {
        case JoinError::NoMatch: return "No match found";
        case JoinError::BadFilter: return "The filter is not valid";
        case JoinError::RoomClosed: return "The room is closed";
        case JoinError::RoomFull: return "The room is full";
        case JoinError::AlreadySeated: return "You already have a seat in this room";
        case JoinError::SeatLost: return "Your seat in the room is gone";
    }
    return {};
}

void Fail(const RoomVisitor& visitor, JoinError error, bool randomJoin = false,
          std::string_view why = {}) {
    visitor.Send({.kind = Kind::JoinFailed,
                  .text = std::string(why.empty() ? Explain(error) : why),
                  .code = static_cast<int>(error),
                  .flag = randomJoin});
}

std::string LobbyOf(const RoomVisitor& visitor, std::string_view name) {
    return visitor.version + '\n' + std::string(name);
}

/// A private duel's room publishes its code as C0, and only a search that names the code may
/// enter it: the filter is the lock, so a search without it must not pass.
bool LetsIn(const HostedRoom& room, const RoomFilter::Query& query) {
    if (!protocol::IsPrivateDuelLobby(room.Lobby())) return true;
    const auto code = room.State().properties.find("C0");
    return code != room.State().properties.end() && query.Pins("C0", code->second);
}

bool IsOnOffer(const HostedRoom* room) {
    return room->State().properties.contains(kTicketProperty) ||
           SteadyClock::now() >= room->CreatedAt() + kTicketGrace;
}

}  // namespace

class RoomService::Session final : public SocketSession {
public:
    Session(RoomService& service, SocketPeer& peer, std::string address)
        : service(service), visitor{.peer = peer, .address = std::move(address)} {}
    ~Session() override {
        service.Disconnect(visitor);
        std::erase(service.lines, &visitor);
    }

    void OnMessage(std::string_view text) override {
        auto message = RoomMessage::Decode(text);
        if (!message || !service.Receive(visitor, std::move(*message))) visitor.peer.Close();
    }

    bool IsSignedIn() const override { return !visitor.userId.empty(); }

private:
    RoomService& service;
    RoomVisitor visitor;
};

RoomService::RoomService(Authenticate authenticate, std::function<engine::DateTime()> clock,
                         AddressLimits limits)
    : authenticate(std::move(authenticate)), clock(std::move(clock)), limits(limits) {}

std::unique_ptr<SocketSession> RoomService::Connect(SocketPeer& peer, std::string remoteAddress) {
    return std::make_unique<Session>(*this, peer, AddressLimits::KeyOf(remoteAddress));
}

void RoomService::Tick() {
    const engine::DateTime now = clock();
    std::unordered_set<const HostedRoom*> ended;
    for (HostedRoom& room : rooms) {
        if (!room.Expire(now)) ended.insert(&room);
    }
    if (!ended.empty()) RemoveRooms(ended);
    // Searches wait here rather than after every message, so one line's messages cost only what
    // its own search does.
    AnswerSearches();
}

/// False for a message that no sound client sends; its line is closed.
bool RoomService::Receive(RoomVisitor& visitor, RoomMessage message) {
    if (std::max(message.name.size(), message.lobby.size()) > kMaxNameBytes) return false;
    if (visitor.userId.empty()) return SignIn(visitor, message);
    if (message.kind == Kind::Ping) {
        visitor.Send({.kind = Kind::Pong, .number = message.number});
        return true;
    }
    if (visitor.room && message.kind == Kind::Leave) {
        visitor.room->Release(visitor, message.flag, clock());
        visitor.Send({.kind = Kind::Left});
        return true;
    }
    return visitor.room ? visitor.room->Relay(visitor, std::move(message))
                        : Join(visitor, std::move(message));
}

bool RoomService::SignIn(RoomVisitor& visitor, const RoomMessage& message) {
    const auto userId = message.kind == Kind::SignIn ? authenticate(message.text) : std::nullopt;
    if (!userId) {
        visitor.Send({.kind = Kind::Refused, .text = "Please authenticate"});
        return false;
    }
    // However many accounts one machine makes, it holds no more lines than this. A user of the
    // address who signs in again, as a client that reconnects before the server has noticed its
    // old line does, takes the place of his own oldest line first.
    const auto fromAddress = [&] {
        return CountLines([&](const RoomVisitor& line) { return line.address == visitor.address; });
    };
    const std::size_t cap = limits.For(visitor.address).roomLines;
    if (fromAddress() >= cap) EndOldestLineOf(*userId, &visitor.address);
    if (fromAddress() >= cap) {
        visitor.Send({.kind = Kind::Refused, .text = "Too many connections from your address."});
        return false;
    }
    visitor.userId = *userId;
    visitor.version = message.name;
    if (CountLines([&](const RoomVisitor& line) { return line.userId == visitor.userId; }) >=
        kMaxLinesPerUser) {
        EndOldestLineOf(visitor.userId);
    }
    lines.push_back(&visitor);
    visitor.Send({.kind = Kind::SignedIn, .text = *userId});
    return true;
}

void RoomService::EndLinesOf(const std::string& userId) {
    for (RoomVisitor* line : lines) {
        if (line->userId != userId || std::exchange(line->closing, true)) continue;
        line->Send({.kind = Kind::SignedOut});
        line->peer.Close();
    }
}

std::size_t RoomService::CountLines(const std::function<bool(const RoomVisitor&)>& which) const {
    return std::ranges::count_if(
        lines, [&](const RoomVisitor* line) { return !line->closing && which(*line); });
}

/// A client often notices a dead line before the server does, so the newcomer is let in.
void RoomService::EndOldestLineOf(const std::string& userId, const std::string* address) {
    const auto oldest = std::ranges::find_if(lines, [&](const RoomVisitor* line) {
        return line->userId == userId && !line->closing && (!address || line->address == *address);
    });
    if (oldest == lines.end()) return;
    (*oldest)->closing = true;
    (*oldest)->peer.Close();
}

/// Each seat keeps a room for a while: one user must not fill the service with them. A user at the
/// limit gives up the oldest seat that is only kept, as a player who has moved on has no use for
/// it; one who is still in every room is refused.
bool RoomService::MakeRoomForSeat(const RoomVisitor& visitor) {
    std::vector<HostedRoom*> held;
    for (HostedRoom& room : rooms) {
        if (room.HasSeatOf(visitor.userId)) held.push_back(&room);
    }
    if (held.size() < kMaxSeatsPerUser) return true;
    const auto kept = std::ranges::find_if(
        held, [&](const HostedRoom* room) { return room->KeepsSeatOf(visitor.userId); });
    if (kept == held.end()) return false;
    // A room that nobody is left in can't be entered again by a seat: it goes at once.
    if (!(*kept)->FreeKeptSeatOf(visitor.userId)) RemoveRooms({*kept});
    return true;
}

void RoomService::RemoveRooms(const std::unordered_set<const HostedRoom*>& ended) {
    for (auto& [lobby, held] : lobbies) {
        std::erase_if(held, [&](const HostedRoom* room) { return ended.contains(room); });
    }
    std::erase_if(lobbies, [](const auto& entry) { return entry.second.empty(); });
    rooms.remove_if([&](const HostedRoom& room) { return ended.contains(&room); });
}

bool RoomService::Join(RoomVisitor& visitor, RoomMessage message) {
    const bool searching = std::ranges::count(searches, &visitor, &Search::visitor) > 0;
    // Other players' screens show the nickname: it keeps to what an account's name may hold.
    if (searching || !message.player || !IsSoundName(message.player->nickName)) return false;
    if (!message.options) message.options.emplace();
    expectedHosts.remove_if([&](const ExpectedHost& host) { return host.visitor == &visitor; });
    if (message.kind != Kind::Rejoin && !MakeRoomForSeat(visitor)) {
        Fail(visitor, JoinError::AlreadySeated, message.kind == Kind::JoinRandom,
             "You already have seats in two rooms. Please leave one first.");
        return true;
    }
    switch (message.kind) {
        case Kind::JoinRandom: JoinRandom(visitor, std::move(message)); return true;
        case Kind::Create: Create(visitor, NewId(), message); return true;
        case Kind::JoinOrCreate: JoinOrCreate(visitor, message); return true;
        case Kind::Rejoin: Rejoin(visitor, message); return true;
        default: return false;
    }
}

void RoomService::JoinRandom(RoomVisitor& visitor, RoomMessage request) {
    auto filter = RoomFilter::Parse(request.text);
    if (!filter) return Fail(visitor, JoinError::BadFilter, true);
    searches.push_back({&visitor, LobbyOf(visitor, request.lobby), std::move(*filter),
                        std::move(request), SteadyClock::now() + kHostWait + kTicketGrace});
    // Answered at once if a room fits; else it waits for the tick.
    if (TryAnswer(searches.back())) searches.pop_back();
}

void RoomService::JoinOrCreate(RoomVisitor& visitor, const RoomMessage& request) {
    HostedRoom* room = FindRoom(visitor, request.name);
    if (!room) return Create(visitor, request.name, request);
    if (const auto obstacle = room->Obstacle(visitor.userId)) return Fail(visitor, *obstacle);
    room->Admit(visitor, *request.player);
}

void RoomService::Rejoin(RoomVisitor& visitor, const RoomMessage& request) {
    HostedRoom* room = FindRoom(visitor, request.name);
    if (!room || !room->Expire(clock()) || !room->HasSeatOf(visitor.userId)) {
        return Fail(visitor, JoinError::SeatLost);
    }
    room->Admit(visitor, *request.player);
}

/// A room lives on for its time-to-live after its players have gone, so one address may have
/// only so many that have not expired, however many accounts it has.
void RoomService::Create(RoomVisitor& visitor, std::string name, const RoomMessage& request) {
    const std::size_t fromAddress =
        std::ranges::count(rooms, visitor.address, &HostedRoom::MadeFrom);
    if (fromAddress >= limits.For(visitor.address).rooms) {
        return Fail(visitor, JoinError::RoomClosed, false,
                    "Too many rooms from your address. Please try again in a few minutes.");
    }
    if (rooms.size() >= kMaxRooms) {
        return Fail(visitor, JoinError::RoomClosed, false,
                    "The server is full. Please try again in a few minutes.");
    }
    AddRoom(std::move(name), LobbyOf(visitor, request.lobby), *request.options, visitor.address)
        .Admit(visitor, *request.player);
}

HostedRoom& RoomService::AddRoom(std::string name, std::string lobby,
                                 const protocol::RoomOptions& options, std::string madeFrom) {
    HostedRoom& room = rooms.emplace_back(std::move(name), lobby, options, std::move(madeFrom));
    lobbies[lobby].push_back(&room);
    return room;
}

void RoomService::Disconnect(RoomVisitor& visitor) {
    searches.remove_if([&](const Search& search) { return search.visitor == &visitor; });
    expectedHosts.remove_if([&](const ExpectedHost& host) { return host.visitor == &visitor; });
    if (visitor.room) visitor.room->Release(visitor, true, clock());
}

HostedRoom* RoomService::FindRoom(const RoomVisitor& visitor, std::string_view name) {
    const std::string sameVersion = LobbyOf(visitor, "");
    const auto found = std::ranges::find_if(rooms, [&](const HostedRoom& room) {
        return room.Name() == name && room.Lobby().starts_with(sameVersion);
    });
    return found == rooms.end() ? nullptr : &*found;
}

std::vector<HostedRoom*> RoomService::RoomsFor(const Search& search,
                                               const RoomFilter::Query& query) {
    std::vector<HostedRoom*> fitting;
    const auto lobby = lobbies.find(search.lobby);
    if (lobby == lobbies.end()) return fitting;
    for (HostedRoom* held : lobby->second) {
        HostedRoom& room = *held;
        const protocol::Room& state = room.State();
        if (room.Lobby() == search.lobby && state.isVisible &&
            state.maxPlayers == search.request.options->maxPlayers && room.HasActivePlayer() &&
            !room.Obstacle(search.visitor->userId) &&
            query.Matches(state.properties, room.LobbyProperties()) && LetsIn(room, query)) {
            fitting.push_back(&room);
        }
    }
    return fitting;
}

/// False while it is worth waiting for a room that is about to be offered.
bool RoomService::TryAnswer(const Search& search) {
    const auto now = SteadyClock::now();
    bool roomComing = std::ranges::any_of(expectedHosts, [&](const ExpectedHost& host) {
        return host.lobby == search.lobby && now < host.until;
    });
    for (const RoomFilter::Query& query : search.filter.queries) {
        std::vector<HostedRoom*> fitting = RoomsFor(search, query);
        roomComing |= std::erase_if(fitting, std::not_fn(IsOnOffer)) > 0;
        if (fitting.empty()) continue;
        const bool serial =
            search.request.number == static_cast<int>(protocol::RoomMatching::Serial);
        fitting[serial ? serialTurn++ % fitting.size() : 0]->Admit(*search.visitor,
                                                                   *search.request.player);
        return true;
    }
    if (roomComing && now < search.answerBy) return false;
    Fail(*search.visitor, JoinError::NoMatch, true);
    expectedHosts.push_back({search.visitor, search.lobby, now + kHostWait});
    return true;
}

void RoomService::AnswerSearches() {
    searches.remove_if([this](const Search& search) { return TryAnswer(search); });
}

}  // namespace server

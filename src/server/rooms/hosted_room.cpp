#include "server/rooms/hosted_room.h"

#include <algorithm>

namespace server {
namespace {

using protocol::JoinError;
using protocol::RoomMessage;
using protocol::RoomPlayer;
using protocol::RoomProperties;
using Kind = RoomMessage::Kind;

constexpr int kMaxPlayers = 2;
constexpr int kLongestTtlMs = 300'000;
constexpr int kMaxEventCode = 255;

// What a game needs, with room to spare, and no more: a room holds its tables for minutes after
// its players have gone, and one address may keep 64 rooms. In a two-over duel the largest
// messages, a whole room table at the end and a player with his team of cards, were about 4.5 KB
// and 13 KB; the longest duel of the game data is five overs, which at that rate would come to
// some 25 KB of room table with every ball bowled twice. Each entry counts 64 bytes more than
// its key and text, as the tables hold them.
constexpr std::size_t kMaxRoomTableBytes = 192 << 10;
constexpr std::size_t kMaxPlayerTableBytes = 64 << 10;
constexpr std::size_t kMaxEntryBytes = 32 << 10;
static_assert(kMaxRoomTableBytes < kMaxSocketMessageBytes,
              "the whole table comes back in one message");

std::size_t BytesOf(const RoomProperties::value_type& entry) {
    constexpr std::size_t kOverhead = 64;
    const auto* text = std::get_if<std::string>(&entry.second);
    return kOverhead + entry.first.size() + (text ? text->size() : 0);
}

/// The game keys what each player reports by that player's id, as in `BallCompleted_<id>_3`.
bool NamesAnotherPlayer(std::string_view key, const protocol::Room& room,
                        std::string_view writerId) {
    for (std::size_t start = key.find('_'); start != std::string_view::npos;) {
        const std::size_t end = key.find('_', start + 1);
        const std::string_view part = key.substr(start + 1, end - start - 1);
        if (!part.empty() && part != writerId &&
            std::ranges::count(room.players, part, &RoomPlayer::userId) > 0) {
            return true;
        }
        start = end;
    }
    return false;
}

/// Leaves the table alone, and says so, if an entry or the result would be too large.
bool MergeWithin(RoomProperties& table, const RoomProperties& changes, std::size_t maxBytes) {
    std::size_t bytes = 0;
    for (const auto& entry : changes) {
        if (BytesOf(entry) > kMaxEntryBytes) return false;
        bytes += BytesOf(entry);
    }
    for (const auto& entry : table) bytes += changes.contains(entry.first) ? 0 : BytesOf(entry);
    if (bytes > maxBytes) return false;
    protocol::MergeProperties(table, changes);
    return true;
}

}  // namespace

HostedRoom::HostedRoom(std::string name, std::string lobby, protocol::RoomOptions options,
                       std::string madeFrom)
    : lobby(std::move(lobby)),
      madeFrom(std::move(madeFrom)),
      lobbyProperties(std::move(options.lobbyProperties)),
      publishUserIds(options.publishUserIds),
      playerTtl{std::clamp(options.playerTtlMs, 0, kLongestTtlMs)},
      emptyRoomTtl{std::clamp(options.emptyRoomTtlMs, 0, kLongestTtlMs)},
      state{.name = std::move(name),
            .maxPlayers = std::clamp(options.maxPlayers, 1, kMaxPlayers),
            .isVisible = options.isVisible,
            .isOpen = options.isOpen} {
    // Too large a table to begin with leaves the room without it, as a game would never send one.
    MergeWithin(state.properties, options.properties, kMaxRoomTableBytes);
}

bool HostedRoom::HasActivePlayer() const {
    return !std::ranges::all_of(state.players, &RoomPlayer::isInactive);
}

bool HostedRoom::HasSeatOf(std::string_view userId) const {
    return std::ranges::count(state.players, userId, &RoomPlayer::userId) > 0;
}

std::optional<JoinError> HostedRoom::Obstacle(std::string_view userId) const {
    if (HasSeatOf(userId)) return JoinError::AlreadySeated;
    if (!state.isOpen) return JoinError::RoomClosed;
    if (state.PlayerCount() >= state.maxPlayers) return JoinError::RoomFull;
    return std::nullopt;
}

void HostedRoom::Admit(RoomVisitor& visitor, const RoomPlayer& profile) {
    auto player = std::ranges::find(state.players, visitor.userId, &RoomPlayer::userId);
    if (player == state.players.end()) {
        player = state.players.insert(player, {.number = ++lastNumber, .userId = visitor.userId});
    }
    player->nickName = profile.nickName;
    player->isInactive = false;
    MergeWithin(player->properties, profile.properties, kMaxPlayerTableBytes);

    // A client often notices a dead line before the server does.
    if (RoomVisitor* stale = std::exchange(seats[player->number].visitor, &visitor)) {
        stale->room = nullptr;
        stale->peer.Close();
    }
    visitor.room = this;
    visitor.number = player->number;
    ChooseMaster();

    RoomMessage joined{.kind = Kind::Joined, .number = visitor.number, .room = state};
    for (RoomPlayer& other : joined.room->players) {
        if (other.number != visitor.number) other = Published(std::move(other));
    }
    visitor.Send(joined);
    Announce(Kind::PlayerEntered, *player);
}

void HostedRoom::Release(RoomVisitor& visitor, bool keepSeat, engine::DateTime now) {
    visitor.room = nullptr;
    seats[visitor.number] = {.keptUntil = now + playerTtl};
    RoomPlayer& player = *state.FindPlayer(visitor.number);
    player.isInactive = true;
    emptySince = now;
    ChooseMaster();
    if (keepSeat && playerTtl.milliseconds > 0) {
        Announce(Kind::PlayerLeft, player);
    } else {
        FreeSeat(visitor.number);
    }
}

bool HostedRoom::KeepsSeatOf(std::string_view userId) const {
    const auto player = std::ranges::find(state.players, userId, &RoomPlayer::userId);
    return player != state.players.end() && player->isInactive;
}

bool HostedRoom::FreeKeptSeatOf(std::string_view userId) {
    if (KeepsSeatOf(userId))
        FreeSeat(std::ranges::find(state.players, userId, &RoomPlayer::userId)->number);
    return !state.players.empty();
}

bool HostedRoom::Relay(const RoomVisitor& sender, RoomMessage message) {
    bool toSender = false;
    switch (message.kind) {
        case Kind::SetOpen: state.isOpen = message.flag; break;
        case Kind::SetRoomProperties:
            // Only a player's own client speaks for that player: the other could claim its balls.
            // The game sends the whole table back with its own changes, so a key of the other's
            // that comes again as it stands passes; any other is left out, and the rest goes on.
            std::erase_if(message.properties, [&](const auto& entry) {
                const auto held = state.properties.find(entry.first);
                const bool unchanged =
                    held != state.properties.end() && held->second == entry.second;
                return !unchanged && NamesAnotherPlayer(entry.first, state,
                                                        state.FindPlayer(sender.number)->userId);
            });
            if (message.properties.empty()) return true;
            // Everything is echoed, changed or not: a client learns that both players have reached
            // a checkpoint from the one table that it gets back.
            if (!MergeWithin(state.properties, message.properties, kMaxRoomTableBytes))
                return false;
            toSender = true;
            break;
        case Kind::SetPlayerProperties:
            if (!MergeWithin(state.FindPlayer(sender.number)->properties, message.properties,
                             kMaxPlayerTableBytes)) {
                return false;
            }
            break;
        case Kind::Event:
            if (message.values.size() != 1 || message.code < 0 || message.code > kMaxEventCode) {
                return false;
            }
            break;
        case Kind::Call: toSender = message.flag; break;
        default: return false;
    }
    message.number = sender.number;
    Broadcast(message, toSender ? 0 : sender.number);
    return true;
}

bool HostedRoom::Expire(engine::DateTime now) {
    for (auto next = seats.begin(); next != seats.end();) {
        const auto& [number, seat] = *next++;
        if (!seat.visitor && now >= seat.keptUntil) FreeSeat(number);
    }
    return HasActivePlayer() || now < emptySince + emptyRoomTtl;
}

RoomPlayer HostedRoom::Published(RoomPlayer player) const {
    if (!publishUserIds) player.userId.clear();
    return player;
}

void HostedRoom::Announce(Kind kind, const RoomPlayer& player) {
    Broadcast({.kind = kind, .number = state.masterNumber, .player = Published(player)},
              player.number);
}

void HostedRoom::Broadcast(const RoomMessage& message, int exceptNumber) const {
    const std::string text = message.Encode();
    for (const auto& [number, seat] : seats) {
        if (seat.visitor && number != exceptNumber) seat.visitor->peer.Send(text);
    }
}

void HostedRoom::FreeSeat(int number) {
    const auto place = std::ranges::find(state.players, number, &RoomPlayer::number);
    RoomPlayer player = std::move(*place);
    state.players.erase(place);
    seats.erase(number);
    player.isInactive = false;
    Announce(Kind::PlayerLeft, player);
}

void HostedRoom::ChooseMaster() {
    const RoomPlayer* master = state.FindPlayer(state.masterNumber);
    if (master && !master->isInactive) return;
    const auto active = std::ranges::find(state.players, false, &RoomPlayer::isInactive);
    if (active != state.players.end()) state.masterNumber = active->number;
}

}  // namespace server

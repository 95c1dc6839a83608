// Room messages and filters. A line is a visitor's digit and a message; a digit alone hangs up.

#include "engine/core/text.h"
#include "fuzzer.h"
#include "recording_peer.h"
#include "server/rooms/room_service.h"
#include "server/rules/player_names.h"

namespace {

using protocol::RoomMessage;
using Kind = RoomMessage::Kind;

constexpr int kVisitors = 3;

// The session is given a reference to the peer, so the peer is declared first and outlives it. The
// peer also stays when the session is dropped, and goes on collecting over later ones.
struct Visitor {
    fuzz::RecordingPeer peer;
    std::unique_ptr<server::SocketSession> session;
};

// The digits 0 to 2 come back as the same visitor in Try, since '0' is 48, a multiple of 3.
std::string Line(int visitor, const RoomMessage& message) {
    return fmt::format("{}{}\n", visitor, message.Encode());
}

}  // namespace

// The first example is a bare filter; the others are conversations, one line to a step.
std::vector<std::string> fuzz::Examples() {
    const protocol::RoomProperties facts{{"C0", 3}, {"C1", "AB"}, {"GAME_AUTH_GAME_ID", "g"}};
    const protocol::RoomOptions options{
        .playerTtlMs = 5000, .properties = facts, .lobbyProperties = {"C0", "C1"}};
    const protocol::RoomPlayer player{.nickName = "Ann", .properties = {{"x", 0.5f}}};
    const std::string filter = "C0 BETWEEN 1 AND 9 AND C1 = 'AB'; C0 >= 3; C0 <= -1";
    // Visitor 0 opens room "r" and visitor 1 looks for one by filter. The facts meet its first
    // query: C0 is 3, between 1 and 9, and C1 is AB.
    const std::string seated =
        Line(0, {.kind = Kind::JoinOrCreate, .name = "r", .options = options, .player = player}) +
        Line(1, {.kind = Kind::JoinRandom, .text = filter, .options = options, .player = player});
    return {filter, Line(2, {.kind = Kind::Create, .options = options, .player = player}),
            seated + Line(1, {.kind = Kind::Leave, .flag = true}) +
                Line(1, {.kind = Kind::Rejoin, .name = "r", .player = player}) + "0\n",
            seated + Line(0, {.kind = Kind::Event, .code = 2, .values = {true}}) +
                Line(1, {.kind = Kind::Call, .name = "Emoji", .flag = true, .values = {1}}),
            seated + Line(0, {.kind = Kind::SetRoomProperties, .properties = facts}) +
                Line(1, {.kind = Kind::SetPlayerProperties, .properties = facts}) +
                Line(0, {.kind = Kind::SetOpen}) + Line(2, {.kind = Kind::Ping}),
            // Nicknames that others' screens must never show, and an empty one, which is a
            // client that has not read its profile yet.
            Line(0, {.kind = Kind::Create, .options = options, .player = {{.nickName = "a\x7f"}}}) +
                Line(0, {.kind = Kind::Create,
                         .options = options,
                         .player = {{.nickName = "Pl\xc2\x9b"
                                                 "ay"}}}) +
                Line(1, {.kind = Kind::Create, .options = options, .player = {{.nickName = ""}}}) +
                Line(2, {.kind = Kind::JoinRandom, .options = options, .player = player})};
}

namespace {

/// Every player whom the service tells a client of, seated or arriving.
std::vector<protocol::RoomPlayer> PlayersIn(const RoomMessage& message) {
    std::vector<protocol::RoomPlayer> players;
    if (message.player) players.push_back(*message.player);
    if (message.room) std::ranges::copy(message.room->players, std::back_inserter(players));
    return players;
}

}  // namespace

void fuzz::Try(std::string_view input) {
    // The whole input is tried as a filter before it is played as a conversation. Whether a query
    // matches is not looked at: only a crash or an exception counts.
    if (const auto filter = server::RoomFilter::Parse(input)) {
        for (const auto& query : filter->queries)
            query.Matches({{"C0", 3}, {"C1", "AB"}}, {"C0", "C1"});
    }

    engine::DateTime now;
    // The token itself is what the sign-in check returns, so each visitor's number serves as its
    // token. The clock is read through a reference to now, which therefore has to be declared
    // before the service.
    server::RoomService rooms([](std::string_view token) { return std::string(token); },
                              [&] { return now; });
    Visitor visitors[kVisitors];
    for (const std::string& line : engine::text::Split(input, "\n")) {
        if (line.empty()) continue;
        const int number = static_cast<unsigned char>(line.front()) % kVisitors;
        auto& [peer, session] = visitors[number];
        // A visitor's first line, or its first after hanging up, connects and signs in before its
        // message is delivered. The token is the same each time, so a visitor can come back and
        // rejoin a room.
        if (!session) {
            session = rooms.Connect(peer, "127.0.0.1");
            session->OnMessage(
                RoomMessage{.kind = Kind::SignIn, .name = "1", .text = std::to_string(number)}
                    .Encode());
        }
        if (line.size() > 1) session->OnMessage(line.substr(1));
        // The exchange stands first so that it runs for a lone digit too. Otherwise a close noted
        // then would stay set, and the visitor's next session would be dropped after one message.
        // The session ends here, once its OnMessage has returned, and not inside Close.
        if (std::exchange(peer.closed, false) || line.size() == 1) session.reset();
        // Each line that is not empty takes two seconds, so three of them pass the 5000 ms of
        // playerTtlMs in the examples, and time limits are reached without waiting.
        now = now.AddSeconds(2);
        rooms.Tick();
    }
    // Checked once the conversation is over, and over everything received, including what came to
    // sessions that have since ended.
    for (const Visitor& visitor : visitors) {
        for (const std::string& text : visitor.peer.received) {
            const auto message = RoomMessage::Decode(text);
            Expect(message.has_value(), "a client can read what it is sent");
            for (const protocol::RoomPlayer& player : PlayersIn(*message))
                Expect(server::IsSoundName(player.nickName), "a player is shown by a sound name");
        }
    }
}

#include "platform/rooms/room_client.h"
#include "platform/socket_io/socket_io_client.h"
#include "platform/web_socket/web_socket.h"
#include "protocol/room_message.h"
#include "server/server_test.h"

namespace {

using namespace platform;
using protocol::RoomMessage;
using protocol::ToString;
using testing::ElementsAre;

/// A room client that writes down what it hears, and how the room stood then.
struct Player : RoomClient, RoomListener {
    void OnRoomServiceConnected() override { heard.push_back("connected"); }
    void OnRandomJoinFailed(JoinError, const std::string&) override { heard.push_back("no match"); }
    void OnJoinFailed(JoinError, const std::string& why) override { heard.push_back(why); }
    void OnRoomJoined() override { Note("joined"); }
    void OnRoomLeft() override { heard.push_back("left"); }
    void OnPlayerEntered(const RoomPlayer&) override { Note("entered"); }
    void OnPlayerLeft(const RoomPlayer& who) override {
        Note(who.isInactive ? "inactive" : "gone");
    }
    void OnRoomPropertiesChanged(const RoomProperties& all) override {
        heard.push_back(ToString(all));
    }

    void OnRoomEvent(int code, const RoomValue& payload) override {
        heard.push_back(fmt::format("event {} {}", code, ToString(payload)));
    }

    void OnRemoteCall(const std::string& name, const std::vector<RoomValue>& arguments) override {
        heard.push_back(fmt::format("{}/{}", name, arguments.size()));
    }

    void OnDisconnected(DisconnectCause cause) override {
        heard.push_back("disconnected " + engine::enums::Name(cause));
    }

    void Note(std::string_view what) {
        heard.push_back(fmt::format("{} {}{}", what, PlayerCount(), IsMaster() ? " master" : ""));
    }

    std::deque<std::string> heard;
};

class Rooms : public ServerTest {
protected:
    explicit Rooms(bool widenLoopback = true, std::chrono::milliseconds socketWait =
                                                  server::ServerOptions().socketProgressTimeout)
        : ServerTest(widenLoopback, {}, socketWait) {}

    Player& Connect(const std::string& token, const std::string& version = "1") {
        Player& player = players.emplace_back();
        player.AddListener(player);
        player.SetAddress(server.Url() + "/rooms");
        player.SetBearerToken(token);
        player.SetAppVersion(version);
        player.Connect();
        return player;
    }

    Player& Connected(const std::string& version = "1") {
        Player& player = Connect(Guest().token, version);
        EXPECT_EQ(Next(player), "connected");
        return player;
    }

    static std::string Next(Player& player) {
        Await([&] { return !player.heard.empty(); });
        std::string first = std::move(player.heard.front());
        player.heard.pop_front();
        return first;
    }

    static RoomOptions Options() {
        return {.playerTtlMs = 15'000,
                .emptyRoomTtlMs = 20'000,
                .properties = {{"C0", 7}, {"GAME_AUTH_GAME_ID", std::string("g")}},
                .lobbyProperties = {"C0"}};
    }

    Player& Host(const RoomOptions& options = Options(), const std::string& lobby = "lobby") {
        Player& host = Connected();
        host.CreateRoom(lobby, options);
        EXPECT_EQ(Next(host), "joined 1 master");
        return host;
    }

    static std::string Search(Player& player, const std::string& filter = "") {
        player.JoinRandomRoom("lobby", filter, 2, RoomMatching::Serial);
        return Next(player);
    }

    Player& Joiner(Player& host) {
        Player& joiner = Connected();
        EXPECT_EQ(Search(joiner), "joined 2");
        EXPECT_EQ(Next(host), "entered 2 master");
        return joiner;
    }

    static void Drop(Player& player) {
        player.Disconnect();
        EXPECT_FALSE(player.IsConnected());
        EXPECT_TRUE(player.heard.empty()) << "nothing is heard inside a call";
        EXPECT_EQ(Next(player), "left");
        EXPECT_EQ(Next(player), "disconnected OwnDisconnect");
    }

    /// A line from `from` that signs in with `token` and joins the host's room, and then reads
    /// nothing: the system takes a couple of kilobytes of what the room sends it.
    HttpLine Reader(Player& host, const std::string& token, const std::string& from = "127.0.0.1") {
        HttpLine reader(server.Port(), from, 2048);
        EXPECT_TRUE(reader.Upgrade("/rooms"));
        reader.SendText(
            RoomMessage{.kind = RoomMessage::Kind::SignIn, .name = "1", .text = token}.Encode());
        reader.SendText(RoomMessage{.kind = RoomMessage::Kind::JoinOrCreate,
                                    .name = host.CurrentRoom()->name,
                                    .lobby = "lobby",
                                    .options = RoomOptions{},
                                    .player = RoomPlayer{.nickName = "Reader"}}
                            .Encode());
        return reader;
    }

    std::deque<Player> players;
};

TEST_F(Rooms, OnlyASignedInUserGetsIn) {
    EXPECT_EQ(Next(Connect("forged")), "disconnected SignInRefused");
}

TEST_F(Rooms, ARandomJoinPassesOverRoomsThatDoNotFit) {
    RoomOptions hidden = Options(), otherLevel = Options();
    hidden.isVisible = false;
    otherLevel.properties["C0"] = 8;
    Host(hidden);
    Host(Options(), "another lobby");
    Joiner(Host());
    Host(otherLevel);
    Player& closed = Host();
    closed.SetRoomOpen(false);
    Player& deserted = Host();
    deserted.LeaveRoom(true);
    EXPECT_EQ(Next(deserted), "left");
    EXPECT_EQ(Next(deserted), "connected");
    closed.SetRoomProperties({{"sync", 1}});
    EXPECT_EQ(Next(closed), "{sync=1}") << "closing is not a property change";

    Player& seeker = Connected();
    EXPECT_EQ(Search(seeker, "C0 = 7"), "no match");
    Player& host = Host();
    EXPECT_EQ(Search(Connected("2"), "C0 = 7"), "no match");
    EXPECT_EQ(Search(seeker, "C0 = 1;C0 = 7;C0 = 8"), "joined 2");
    EXPECT_EQ(seeker.CurrentRoom()->name, host.CurrentRoom()->name);
}

TEST_F(Rooms, APrivateDuelLetsInOnlyASearchThatNamesItsCode) {
    const std::string lobby = "Lobby_Live_OneVsOne_PRIVATE_FriendsDuel";
    RoomOptions locked = Options();
    locked.properties["C0"] = std::string("K7P2QX");
    Player& host = Host(locked, lobby);
    Player& stranger = Connected();
    for (const char* filter : {"", "C0 >= 'A'", "C0 = 'K7P2QY'"}) {
        stranger.JoinRandomRoom(lobby, filter, 2, RoomMatching::Serial);
        EXPECT_EQ(Next(stranger), "no match") << filter;
    }
    Player& friendOfHost = Connected();
    friendOfHost.JoinRandomRoom(lobby, "C0 = 'K7P2QX'", 2, RoomMatching::Serial);
    EXPECT_EQ(Next(friendOfHost), "joined 2");
    EXPECT_EQ(Next(host), "entered 2 master");
}

TEST_F(Rooms, TwoWhoSearchAtOnceMeetOnceTheTicketIsIn) {
    Player &first = Connected(), &second = Connected();
    EXPECT_EQ(Search(first), "no match");
    second.SetLocalPlayerProperties({{"squad", std::string(30'000, 'x')}});
    second.JoinRandomRoom("lobby", "", 2, RoomMatching::Fill);
    first.CreateRoom("lobby", {});
    EXPECT_EQ(Next(first), "joined 1 master");
    first.SetRoomProperties({{"GAME_AUTH_GAME_ID", std::string("g")}});

    EXPECT_EQ(Next(second), "joined 2");
    EXPECT_TRUE(second.CurrentRoom()->properties.contains("GAME_AUTH_GAME_ID"));
    Await([&] { return first.PlayerCount() == 2; });
    EXPECT_EQ(first.OtherPlayers().at(0).userId, second.LocalPlayer().userId);
    EXPECT_EQ(first.OtherPlayers().at(0).properties, second.LocalPlayer().properties);
}

TEST_F(Rooms, PropertiesKeepTheirTypesAreMergedAndEchoedWhole) {
    Player& host = Host();
    Player& joiner = Joiner(host);
    const RoomProperties typed{{"a", true}, {"b", std::string("true")}, {"c", 1.0f}, {"d", 1}};
    for (int i = 0; i < 2; ++i) {
        host.SetRoomProperties(typed);
        EXPECT_EQ(Next(host), "{a=True, b=true, c=1, d=1}");
        EXPECT_EQ(Next(joiner), "{a=True, b=true, c=1, d=1}");
    }
    joiner.SetRoomProperties({{"e", 2}});
    EXPECT_EQ(Next(host), "{e=2}");

    RoomProperties expected = Options().properties;
    expected.insert(typed.begin(), typed.end());
    expected["e"] = 2;
    EXPECT_EQ(host.CurrentRoom()->properties, expected);
}

TEST_F(Rooms, EventsAndCallsArriveInOrderEvenWhenTheSenderThenDisconnects) {
    Player& host = Host();
    Player& joiner = Joiner(host);
    joiner.RaiseEvent(33, true);
    joiner.CallRemote("ShowOpponentEmoji", RoomClient::CallTarget::Others, {4});
    joiner.CallRemote("ShowResult", RoomClient::CallTarget::All);
    EXPECT_EQ(Next(joiner), "ShowResult/0");
    joiner.RaiseEvent(10, std::string("false"));
    joiner.Disconnect();
    Await([&] { return host.heard.size() == 5; });
    EXPECT_THAT(host.heard, ElementsAre("event 33 True", "ShowOpponentEmoji/1", "ShowResult/0",
                                        "event 10 false", "inactive 2 master"));
}

TEST_F(Rooms, ADroppedMasterHandsOverAndCanRejoin) {
    Player& host = Host();
    Player& joiner = Joiner(host);
    host.SetRoomOpen(false);
    Drop(host);
    EXPECT_EQ(Next(joiner), "inactive 2 master");
    joiner.SetRoomProperties({{"missed", 1}});
    Next(joiner);

    Advance(14s);
    ASSERT_TRUE(host.ReconnectAndRejoin());
    EXPECT_EQ(Next(host), "joined 2");
    EXPECT_EQ(host.LocalPlayer().number, 1);
    EXPECT_TRUE(host.CurrentRoom()->properties.contains("missed"));
    EXPECT_EQ(Next(joiner), "entered 2 master");
    EXPECT_FALSE(joiner.OtherPlayers().at(0).isInactive);
}

TEST_F(Rooms, AKeptSeatExpires) {
    Player& host = Host();
    Player& joiner = Joiner(host);
    Drop(joiner);
    EXPECT_EQ(Next(host), "inactive 2 master");
    Advance(15s);
    EXPECT_EQ(Next(host), "gone 1 master");
    joiner.ReconnectAndRejoin();
    EXPECT_EQ(Next(joiner), "Your seat in the room is gone");
}

TEST_F(Rooms, APlainLeaveFreesTheSeatAndAnEmptyRoomExpires) {
    Player &first = Connected(), &second = Connected();
    const auto enter = [](Player& player) {
        player.JoinOrCreateRoom("named", Options());
        return Next(player);
    };
    const auto leave = [](Player& player) {
        player.LeaveRoom();
        EXPECT_EQ(Next(player), "left");
        EXPECT_EQ(Next(player), "connected");
    };
    EXPECT_EQ(enter(first), "joined 1 master");
    EXPECT_EQ(enter(second), "joined 2");
    EXPECT_EQ(enter(Connected()), "The room is full");
    Next(first);
    leave(first);
    EXPECT_EQ(Next(second), "gone 1 master");

    second.SetRoomOpen(false);
    leave(second);
    EXPECT_EQ(enter(first), "The room is closed");
    Advance(20s);
    std::string answer;
    for (int i = 0; i < 10'000 && answer != "joined 1 master"; ++i) answer = enter(first);
    EXPECT_EQ(answer, "joined 1 master") << "the name is free again after the next sweep";
}

TEST_F(Rooms, OnlyItsOwnerRetakesASeatEvenFromALineThatSeemsAlive) {
    const ApiClient owner = Guest();
    Player& host = Connect(owner.token);
    Next(host);
    host.CreateRoom("lobby", Options());
    Next(host);
    const RoomMessage rejoin{.kind = RoomMessage::Kind::Rejoin,
                             .name = host.CurrentRoom()->name,
                             .player = host.LocalPlayer()};
    const auto answerTo = [&](const std::string& token) {
        WebSocket line(server.Url() + "/rooms");
        line.Send(
            RoomMessage{.kind = RoomMessage::Kind::SignIn, .name = "1", .text = token}.Encode());
        line.Send(rejoin.Encode());
        std::vector<WebSocket::Event> events;
        Await([&] {
            std::ranges::copy(line.Poll(), std::back_inserter(events));
            return events.size() >= 3;  // Opened, signed in, and the answer.
        });
        return RoomMessage::Decode(events[2].text).value().kind;
    };
    EXPECT_EQ(answerTo(Guest().token), RoomMessage::Kind::JoinFailed);
    EXPECT_EQ(answerTo(owner.token), RoomMessage::Kind::Joined);
    EXPECT_EQ(Next(host), "left");
    EXPECT_EQ(Next(host), "disconnected ServerLogic");
}

TEST_F(Rooms, APlayerWritesOnlyItsOwnKeys) {
    Player& host = Host();
    Player& joiner = Joiner(host);
    const std::string own = joiner.LocalPlayer().userId, other = host.LocalPlayer().userId;
    joiner.SetRoomProperties({{"BallCompleted_" + own + "_1", 4}, {"GameStart_" + own, true}});
    EXPECT_EQ(Next(host), fmt::format("{{BallCompleted_{}_1=4, GameStart_{}=True}}", own, own));
    Next(joiner);

    // The game sends the whole table back with its changes, the other's keys as they stand.
    host.SetRoomProperties({{"BallCompleted_" + other + "_1", 6}, {"GameStart_" + own, true}});
    EXPECT_EQ(Next(host), fmt::format("{{BallCompleted_{}_1=6, GameStart_{}=True}}", other, own));
    Next(joiner);

    joiner.SetRoomProperties({{"BallCompleted_" + other + "_1", 0}});
    joiner.SetRoomProperties({{"BallCompleted_" + other + "_2", 6}, {"MatchCompleted_" + own, 1}});
    EXPECT_EQ(Next(host), fmt::format("{{MatchCompleted_{}=1}}", own))
        << "the forged keys are left out";
    EXPECT_EQ(host.CurrentRoom()->properties.at("BallCompleted_" + other + "_1"), RoomValue(6));
    EXPECT_FALSE(host.CurrentRoom()->properties.contains("BallCompleted_" + other + "_2"));
}

TEST_F(Rooms, OneUserHoldsFewSeatsAndFewLines) {
    const ApiClient user = Guest();
    Player& first = Connect(user.token);
    EXPECT_EQ(Next(first), "connected");
    std::vector<std::string> left;
    for (int room = 0; room < 3; ++room) {
        first.CreateRoom("lobby", Options());
        EXPECT_EQ(Next(first), "joined 1 master");
        left.push_back(first.CurrentRoom()->name);
        first.LeaveRoom(true);
        EXPECT_EQ(Next(first), "left");
        EXPECT_EQ(Next(first), "connected");
    }
    // The third room took the place of the first, whose kept seat is gone.
    const auto rejoin = [&](Player& player, const std::string& room) {
        RoomMessage message{
            .kind = RoomMessage::Kind::Rejoin, .name = room, .player = player.LocalPlayer()};
        WebSocket line(server.Url() + "/rooms");
        line.Send(RoomMessage{.kind = RoomMessage::Kind::SignIn, .name = "1", .text = user.token}
                      .Encode());
        line.Send(message.Encode());
        std::vector<WebSocket::Event> events;
        Await([&] {
            std::ranges::copy(line.Poll(), std::back_inserter(events));
            return events.size() >= 3;
        });
        return RoomMessage::Decode(events[2].text).value().kind;
    };
    EXPECT_EQ(rejoin(first, left[0]), RoomMessage::Kind::JoinFailed);
    EXPECT_EQ(rejoin(first, left[2]), RoomMessage::Kind::Joined);

    // In two rooms at once, on two lines, there is no seat to give up.
    Player& second = Connect(user.token);
    EXPECT_EQ(Next(second), "connected");
    first.CreateRoom("lobby", Options());
    second.CreateRoom("lobby", Options());
    EXPECT_EQ(Next(first), "joined 1 master");
    EXPECT_EQ(Next(second), "joined 1 master");
    Player& third = Connect(user.token);
    EXPECT_EQ(Next(third), "connected");
    third.CreateRoom("lobby", Options());
    EXPECT_THAT(Next(third), HasSubstr("seats in two rooms"));

    // A newer line of the same user ends the oldest, as a reconnecting client needs.
    for (int line = 0; line < 2; ++line) EXPECT_EQ(Next(Connect(user.token)), "connected");
    EXPECT_EQ(Next(first), "left");
    EXPECT_THAT(Next(first), HasSubstr("disconnected"));
}

// A stolen token must not keep what it opened once its owner logs out or signs in again: the
// lines that the token signed in end at once, saying so, and it opens no new one.
TEST_F(Rooms, LinesEndWithTheSignInThatOpenedThem) {
    const std::string email = "owner@example.org";
    const ApiClient member = ApiClient::Member(server.Url(), email, folder.path);
    const auto signInWithCode = [&](const std::string& address) {
        ApiClient other = Anonymous();
        other.PostForMail("v1/user/email_otp", {{"email", address}}).Ok();
        other.Adopt(other.Post("v1/user/login", {{"email", address}, {"otp", TakeMailedCode()}}));
        return other;
    };
    const struct {
        std::string what;
        ApiClient user;
        std::function<void(const ApiClient&)> end;
    } cases[] = {
        {"a log out", Guest(), [](const ApiClient& user) { user.Get("v1/user/logout").Ok(); }},
        {"the guest signing in again", ApiClient::Guest(server.Url(), "returning"),
         [&](const ApiClient& user) {
             ApiClient::Guest(server.Url(), "returning");
             EXPECT_EQ(user.Get("v1/user/find").status, 401);
         }},
        {"a sign-in on another device", member,
         [&](const ApiClient&) { EXPECT_EQ(signInWithCode(email).userId, member.userId); }},
        {"the address that the guest registered signing in", Guest(),
         [&](const ApiClient& guest) {
             guest.PostForMail("v1/user/register", {{"email", "taken.on@example.org"}}).Ok();
             EXPECT_EQ(signInWithCode("taken.on@example.org").userId, guest.userId);
         }},
    };
    for (const auto& [what, user, end] : cases) {
        SCOPED_TRACE(what);
        Player& bystander = Host();
        Player& player = Connect(user.token);
        EXPECT_EQ(Next(player), "connected");
        EXPECT_EQ(Search(player), "joined 2");
        EXPECT_EQ(Next(bystander), "entered 2 master");
        std::vector<std::string> channel;
        platform::SocketIoClient socket(
            server.Url() + "/", {.auth = [&, sealed = protocol::SealEnvelope(
                                                 user.token, user.settings.beforeLoginKey)] {
                return Json(Form{{"token", sealed}}).Dump();
            }});
        for (const char* event : {"connect", "error"}) {
            socket.On(event, [&, event](const std::string& text) {
                channel.push_back(fmt::format("{} {}", event, text));
            });
        }
        socket.Open();
        Await([&] { return !channel.empty(); });
        ASSERT_EQ(channel[0], "connect ");

        end(user);
        EXPECT_EQ(Next(player), "left");
        EXPECT_EQ(Next(player), "disconnected SignedOut");
        EXPECT_EQ(Next(bystander), "inactive 2 master") << "the seat is kept, as for any drop";
        Await([&] { return channel.size() > 1; });
        EXPECT_EQ(channel[1], R"(error {"message":"Please authenticate"})");
        EXPECT_EQ(Next(Connect(user.token)), "disconnected SignInRefused");
    }
}

/// With the caps on one address that everyone else gets. A line is given a minute, not 10 s, to
/// take what it is sent, so that only the caps end the lines that read nothing: under the
/// sanitizers on a busy machine, filling their queues took longer than 10 s.
class RoomCaps : public Rooms {
protected:
    static constexpr auto kSocketWait = 60s;
    RoomCaps() : Rooms(false, kSocketWait) {}
};

// However many guests one machine has, it holds 64 lines and 64 rooms that have not expired.
TEST_F(RoomCaps, OneAddressHoldsFewLinesAndFewRooms) {
    std::vector<Player*> lines;
    std::vector<std::string> tokens;
    for (int user = 0; user < 16; ++user) {
        tokens.push_back(Guest().token);
        for (int line = 0; line < 4; ++line) {
            lines.push_back(&Connect(tokens.back()));
            EXPECT_EQ(Next(*lines.back()), "connected");
        }
        Advance(1min);  // Past the address's guests a minute.
    }
    EXPECT_EQ(Next(Connect(Guest().token)), "disconnected SignInRefused");
    // One of its users who reconnects before his old line is noticed gets in: his own oldest
    // line makes way, and the address holds no more than before.
    Player& again = Connect(tokens.back());
    EXPECT_EQ(Next(again), "connected");
    EXPECT_THAT(Next(*lines[60]), HasSubstr("disconnected"));
    lines[60] = &again;
    EXPECT_EQ(Next(Connect(Guest().token)), "disconnected SignInRefused");

    // An empty room lives on for its time, and counts until then: five minutes of the server's
    // clock, far longer than the test waits in real time.
    RoomOptions lasting = Options();
    lasting.emptyRoomTtlMs = 300'000;

    // A user who keeps seats in two rooms gives up the oldest for a new one, even when his
    // address has all the rooms that it may.
    Player& keeper = *lines.back();
    for (int room = 0; room < 2; ++room) {
        keeper.CreateRoom("lobby", lasting);
        ASSERT_EQ(Next(keeper), "joined 1 master");
        keeper.LeaveRoom(true);
        ASSERT_EQ(Next(keeper), "left");
        ASSERT_EQ(Next(keeper), "connected");
    }

    Player& maker = *lines.front();
    for (int room = 0; room < 62; ++room) {
        maker.CreateRoom("lobby", lasting);
        ASSERT_EQ(Next(maker), "joined 1 master");
        maker.LeaveRoom(false);
        ASSERT_EQ(Next(maker), "left");
        ASSERT_EQ(Next(maker), "connected");
    }
    keeper.CreateRoom("lobby", lasting);
    ASSERT_EQ(Next(keeper), "joined 1 master");
    keeper.LeaveRoom(false);
    ASSERT_EQ(Next(keeper), "left");
    ASSERT_EQ(Next(keeper), "connected");
    lines.back()->CreateRoom("lobby", Options());
    EXPECT_THAT(Next(*lines.back()), HasSubstr("Too many rooms from your address"));
    EXPECT_TRUE(lines.back()->IsConnected()) << "the line stays";
    Advance(lasting.emptyRoomTtlMs * 1ms + 1s);
    // Past their time, they go at the service's next tick, which keeps to the network's own time:
    // until then each new room is refused, and the line stays.
    std::string answer;
    Await([&] {
        lines.back()->CreateRoom("lobby", Options());
        answer = Next(*lines.back());
        return !answer.starts_with("Too many rooms from your address");
    });
    EXPECT_EQ(answer, "joined 1 master");
}

TEST_F(Rooms, NonsenseEndsTheSendersLineOnly) {
    Player& host = Host();
    Player& joiner = Joiner(host);
    joiner.RaiseEvent(256, true);
    EXPECT_EQ(Next(host), "inactive 2 master");
    EXPECT_TRUE(host.InRoom());
}

// A room keeps its tables for minutes after its players have gone: an entry and a table may be
// as large as a game needs, and a writer who sends more loses its line. Each case is a test of its
// own, so that one that fails, or whose wait runs out, leaves the others to report.
struct Written {
    std::string name;
    bool ofPlayer;
    std::size_t entries;
    std::size_t bytes;  ///< Of the one entry, or of the whole table once it is written.
    bool fits;
};

constexpr std::size_t kEntry = 32 << 10, kRoomTable = 192 << 10, kPlayerTable = 64 << 10;

const Written kWrites[] = {
    {"AnEntryAtTheLimit", false, 1, kEntry, true},
    {"AnEntryOverIt", false, 1, kEntry + 1, false},
    {"APlayersEntryOverIt", true, 1, kEntry + 1, false},
    {"ARoomTableAtTheLimit", false, 8, kRoomTable, true},
    {"ARoomTableOverIt", false, 8, kRoomTable + 1, false},
    {"APlayersTableAtTheLimit", true, 4, kPlayerTable, true},
    {"APlayersTableOverIt", true, 4, kPlayerTable + 1, false},
};

class RoomWrites : public Rooms, public testing::WithParamInterface<Written> {};

TEST_P(RoomWrites, AnEntryOrATableLargerThanAGameNeedsEndsTheLine) {
    constexpr std::size_t kCounted = 64;  // Over its key and text, for each entry.
    const auto text = [](std::size_t bytes, std::string_view key) {
        return RoomValue(std::string(bytes - kCounted - key.size(), 'x'));
    };
    const auto fill = [&](std::size_t bytes, std::size_t entries) {
        RoomProperties table;
        for (std::size_t i = 0; i < entries; ++i) {
            const std::string key = fmt::format("k{:02}", i);
            table[key] = text(bytes / entries + (i == 0 ? bytes % entries : 0), key);
        }
        return table;
    };
    const auto counted = [](const RoomProperties& table) {
        std::size_t bytes = 0;
        for (const auto& [key, value] : table) {
            const auto* held = std::get_if<std::string>(&value);
            bytes += kCounted + key.size() + (held ? held->size() : 0);
        }
        return bytes;
    };
    const Written& written = GetParam();
    Player& host = Host();
    Player& writer = Joiner(host);
    const RoomProperties& held =
        written.ofPlayer ? writer.LocalPlayer().properties : writer.CurrentRoom()->properties;
    const RoomProperties properties =
        fill(written.bytes - (written.entries > 1 ? counted(held) : 0), written.entries);
    written.ofPlayer ? writer.SetLocalPlayerProperties(properties)
                     : writer.SetRoomProperties(properties);
    if (written.fits && written.ofPlayer) {
        Await([&] { return host.OtherPlayers().at(0).properties == properties; });
    } else if (written.fits) {
        EXPECT_EQ(Next(host).substr(0, 3), "{k0");
    } else {
        EXPECT_EQ(Next(host), "inactive 2 master");
    }
}

INSTANTIATE_TEST_SUITE_P(Limits, RoomWrites, testing::ValuesIn(kWrites),
                         [](const auto& info) { return info.param.name; });

// A player who takes nothing of what the room sends him would make the server hold it all: his
// line ends once more than a few whole tables wait for him, or once what waits has not moved for
// seconds, however little it is. He answers his heartbeats throughout, as a client that means it
// would.
struct Unread {
    std::string name;
    int tables;
    std::chrono::seconds within;
};

const Unread kUnread[] = {{"ABurstOfTables", 40, 5s}, {"OneTableThatStandsStill", 1, 25s}};

class UnreadLines : public Rooms, public testing::WithParamInterface<Unread> {};

TEST_P(UnreadLines, ALineThatTakesNothingOfWhatItIsSentIsEnded) {
    const Unread& sent = GetParam();
    Player& host = Host();
    HttpLine reader = Reader(host, Guest().token);
    ASSERT_EQ(Next(host), "entered 2 master");

    // As the game does, each is written once the last has come back: the writer reads.
    bool ended = false;
    for (int table = 0; table < sent.tables && !ended; ++table) {
        RoomProperties whole;
        for (int key = 0; key < 6; ++key)
            whole[fmt::format("k{}", key)] = std::string(30'000, char('a' + table % 26));
        host.SetRoomProperties(whole);
        ended = Next(host) == "inactive 2 master";
    }
    const auto deadline = std::chrono::steady_clock::now() + sent.within;
    auto beat = std::chrono::steady_clock::now();
    while (!ended && std::chrono::steady_clock::now() < deadline) {
        if (std::chrono::steady_clock::now() > beat) {
            reader.SendText(RoomMessage{.kind = RoomMessage::Kind::Ping}.Encode());
            beat += 1s;
        }
        platform::NetworkClient::PumpAll();
        ended = std::ranges::count(host.heard, "inactive 2 master") > 0;
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(ended) << "the line that reads nothing is still in the room";
    EXPECT_TRUE(host.IsConnected());
}

INSTANTIATE_TEST_SUITE_P(Readers, UnreadLines, testing::ValuesIn(kUnread),
                         [](const auto& info) { return info.param.name; });

// The lines of one address that read nothing may hold together only the address's share of what
// waits to be sent (16 MiB), though each holds less than one line may (1 MiB): the fullest of them
// end at once, and the others stay. A wait that runs out would end them all, hence the fixture's
// long one.
TEST_F(RoomCaps, TheLinesOfOneAddressThatReadNothingHoldOnlyItsShare) {
    constexpr int kRooms = 24;
    constexpr int kTables = 5;  // Some 900 KB for each reader.
    std::vector<Player*> hosts;
    std::vector<HttpLine> readers;
    std::string hostToken, readerToken;
    for (int room = 0; room < kRooms; ++room) {
        // A user keeps seats in two rooms, and the address makes ten guests a minute.
        if (room % 2 == 0) {
            if (room % 10 == 0) Advance(1min);
            hostToken = Guest().token;
            readerToken = Guest().token;
        }
        Player& host = Connect(hostToken);
        ASSERT_EQ(Next(host), "connected");
        host.CreateRoom("lobby", Options());
        ASSERT_EQ(Next(host), "joined 1 master");
        readers.push_back(Reader(host, readerToken, "127.0.0.2"));
        ASSERT_EQ(Next(host), "entered 2 master");
        hosts.push_back(&host);
    }

    // Every table is written before any is awaited: the server reads the next while the hosts
    // read theirs back.
    const auto isTable = [](const std::string& heard) { return heard.starts_with("{"); };
    const auto began = std::chrono::steady_clock::now();
    for (int table = 0; table < kTables; ++table) {
        RoomProperties whole;
        for (int key = 0; key < 6; ++key)
            whole[fmt::format("k{}", key)] = std::string(30'000, char('a' + table));
        for (Player* host : hosts) host->SetRoomProperties(whole);
    }
    for (Player* host : hosts) {
        Await([&] { return std::ranges::count_if(host->heard, isTable) == kTables; });
        std::erase_if(host->heard, isTable);
    }
    const auto ended = [&] {
        return std::ranges::count_if(hosts, [](const Player* host) {
            return std::ranges::count(host->heard, "inactive 2 master") > 0;
        });
    };
    const auto settled = std::chrono::steady_clock::now() + 1s;
    while (std::chrono::steady_clock::now() < settled) {
        platform::NetworkClient::PumpAll();
        std::this_thread::sleep_for(1ms);
    }
    const auto took = std::chrono::duration<double>(std::chrono::steady_clock::now() - began);
    EXPECT_GT(ended(), 0) << "the address's readers hold more than its share";
    EXPECT_LE(ended(), kRooms / 2)
        << "only the fullest make way; the tables and the wait after "
        << "them took " << took.count() << " s of the lines' " << kSocketWait.count() << " s";
    for (const Player* host : hosts) EXPECT_TRUE(host->IsConnected());
}

TEST_F(Rooms, ANicknameKeepsToWhatAnAccountsNameMayHold) {
    const std::pair<std::string, bool> names[] = {
        {"Asha Rao", true},
        {"", true},  // Before the profile has come.
        {"\u0645\u06cc\u200c\u062e\u0648\u0627\u0647\u0645", true},
        {std::string("a\0b", 3), false},
        {"Player\x7f", false},
        {"Play\u009b31m", false},
        {"Zero\u200bWidth", false},
        {"<b>Bold</b>", false},
        {std::string(21, 'x'), false},
    };
    for (const auto& [name, sound] : names) {
        SCOPED_TRACE(name);
        Player& player = Connected();
        player.SetNickName(name);
        player.CreateRoom("lobby", Options());
        EXPECT_THAT(Next(player), HasSubstr(sound ? "joined 1 master" : "disconnected"));
    }
}

TEST_F(Rooms, ASeatOutlastsALongStallOfTheMainThread) {
    Player& host = Host();
    std::this_thread::sleep_for(14s);  // Longer than the server waits for a heartbeat.
    host.SetRoomProperties({{"loaded", 1}});
    EXPECT_EQ(Next(host), "{loaded=1}");
}

TEST_F(Rooms, TheConnectionEndsAfterTooLongInTheBackground) {
    Player& host = Host();
    host.SetKeepAliveInBackground(0);
    host.SetInBackground(true);
    EXPECT_EQ(Next(host), "left");
    Next(host);
    EXPECT_TRUE(host.ReconnectAndRejoin());
    EXPECT_EQ(Next(host), "joined 1 master");
}

}  // namespace

#include "platform/socket_io/socket_io_client.h"
#include "platform/web_socket/web_socket.h"
#include "server/server_test.h"

namespace {

class PassChannel : public ServerTest {
protected:
    void Open(const std::string& storedToken) {
        socket.emplace(server.Url() + "/", platform::SocketIoClient::Options{.auth = [storedToken] {
                           return Json(Form{{"token", storedToken}}).Dump();
                       }});
        for (const char* event : {"message", "error"}) {
            socket->On(event, [this](const std::string& text) { heard.push_back(text); });
        }
        socket->Open();
    }

    std::string Next() {
        Await([&] { return heard.size() > read; });
        return heard[read++];
    }

    std::optional<platform::SocketIoClient> socket;
    std::vector<std::string> heard;
    std::size_t read = 0;
};

TEST_F(PassChannel, FollowsTheSalesOfAPot) {
    const ApiClient me = Member(), other = Member();
    const std::string pot = OngoingPot(me, "Premier Pass");
    const auto news = [&](const char* name, const Form& data) {
        return Json(Form{{"eventName", name}, {"potId", pot}, {"data", data}}).Dump();
    };
    Open(protocol::SealEnvelope(me.token, me.settings.beforeLoginKey));
    socket->Emit("potRoom", Json(Form{{"potId", pot}}).Dump());
    EXPECT_EQ(Next(), news("potRoom", {{"availableSlot", 64}, {"maxSlot", 64}}));

    other.Post("v2/pots/" + pot + "/pay/entryfee").Ok();
    EXPECT_EQ(Next(), news("slotsAvailable", {{"potId", pot}, {"available", 63}}));
    socket->Emit("tPaid", std::vector{other.userId, pot});  // Not ours to ask: no answer.
    socket->Emit("tPaid", std::vector{me.userId, pot});
    EXPECT_EQ(Next(), news("isUserPaid", {{"isRegistered", false}}));

    me.Post("v2/pots/" + pot + "/pay/entryfee").Ok();
    EXPECT_EQ(Next(), news("slotsAvailable", {{"potId", pot}, {"available", 62}}));
    EXPECT_EQ(Next(), news("isUserPaid", {{"isRegistered", true}}));

    // A sale is counted once for all who follow: only the buyer is told of a pass again.
    Member().Post("v2/pots/" + pot + "/pay/entryfee").Ok();
    EXPECT_EQ(Next(), news("slotsAvailable", {{"potId", pot}, {"available", 61}}));
    socket->Emit("potRoom", Json(Form{{"potId", pot}}).Dump());
    EXPECT_EQ(Next(), news("potRoom", {{"availableSlot", 61}, {"maxSlot", 64}}));
}

/// A session of the polling transport, spoken by hand.
struct Polled {
    explicit Polled(const std::string& serverUrl)
        : address(serverUrl + "/socket.io/?EIO=4&transport=polling") {
        const std::string open = Get().body;
        EXPECT_THAT(open, testing::StartsWith(R"(0{"sid":")"));
        EXPECT_THAT(open, HasSubstr(R"("upgrades":["websocket"])"));
        id = engine::json::Parse(open.substr(1))["sid"].AsString();
    }

    platform::HttpResponse Get() const { return Send("GET", ""); }
    platform::HttpResponse Post(std::string packets) const {
        return Send("POST", std::move(packets));
    }

    platform::HttpResponse Send(std::string method, std::string body) const {
        return platform::HttpClient::SendBlocking(
            {.method = std::move(method),
             .url = address + (id.empty() ? "" : "&sid=" + id),
             .body = std::move(body)});
    }

    void SignIn(const ApiClient& client) const {
        const std::string sealed =
            protocol::SealEnvelope(client.token, client.settings.beforeLoginKey);
        EXPECT_EQ(Post("40" + Json(Form{{"token", sealed}}).Dump()).body, "ok");
        EXPECT_THAT(Get().body, testing::StartsWith(R"(40{"sid":")"));
    }

    std::string address, id;
};

TEST_F(PassChannel, PollsAnswersAcknowledgementsAndUpgrades) {
    const ApiClient me = Member();
    const std::string pot = OngoingPot(me, "Premier Pass");
    const std::string news = Json(Form{{"eventName", "potRoom"},
                                       {"potId", pot},
                                       {"data", Form{{"availableSlot", 64}, {"maxSlot", 64}}}})
                                 .Dump();
    const Polled polled(server.Url());
    polled.SignIn(me);

    // Packets travel together, parted by the record separator.
    const std::string follow =
        Json(engine::json::Array{"potRoom", Json(Form{{"potId", pot}}).Dump()}).Dump();
    EXPECT_EQ(polled
                  .Post("3\x1e"
                        "42" +
                        follow +
                        "\x1e"
                        "427" +
                        follow)
                  .body,
              "ok");
    const std::string message = Json(engine::json::Array{"message", news}).Dump();
    EXPECT_EQ(polled.Get().body, "42" + message +
                                     "\x1e"
                                     "42" +
                                     message +
                                     "\x1e"
                                     "437[" +
                                     news + "]");

    // A poll is held until there is something to say; the probe of an upgrade lets it go.
    auto held = std::async(std::launch::async, [&] { return polled.Get().body; });
    platform::WebSocket line(server.Url() +
                             "/socket.io/?EIO=4&transport=websocket&sid=" + polled.id);
    line.Send("2probe");
    std::vector<platform::WebSocket::Event> events;
    const auto heard = [&](std::size_t count) {
        Await([&] {
            std::ranges::copy(line.Poll(), std::back_inserter(events));
            return events.size() >= count;
        });
        return events[count - 1].text;
    };
    EXPECT_EQ(heard(2), "3probe");  // After the line's opening.
    EXPECT_EQ(held.get(), "6");
    line.Send("5");
    line.Send("42" + follow);
    EXPECT_EQ(heard(3), "42" + message) << "the session speaks over the WebSocket now";
    EXPECT_EQ(polled.Get().status, 400) << "and no longer by polling";
}

TEST_F(PassChannel, APollThatComesAfterTheProbeIsLetGoAtOnce) {
    const Polled polled(server.Url());
    polled.SignIn(Member());
    platform::WebSocket line(server.Url() +
                             "/socket.io/?EIO=4&transport=websocket&sid=" + polled.id);
    line.Send("2probe");
    std::vector<platform::WebSocket::Event> events;
    Await([&] {
        std::ranges::copy(line.Poll(), std::back_inserter(events));
        return events.size() >= 2;
    });
    EXPECT_EQ(events[1].text, "3probe");
    // Nothing is queued for the poll, so without the probe it would be held.
    EXPECT_EQ(polled.Get().body, "6");
}

// A polled line that is ended between two polls still tells the client why, at its next poll,
// however soon the server forgets closed sessions.
TEST_F(PassChannel, APolledLineHearsWhyItEnded) {
    const ApiClient me = Member();
    const Polled polled(server.Url());
    polled.SignIn(me);
    me.Get("v1/user/logout").Ok();
    std::this_thread::sleep_for(300ms);  // A few of the server's ticks.
    EXPECT_EQ(polled.Get().body,
              "44{\"message\":\"Please authenticate\"}\x1e"
              "1");
    EXPECT_EQ(polled.Get().status, 400) << "and then it is gone";
}

TEST_F(PassChannel, OneUserHoldsFewLines) {
    const ApiClient me = Member();
    std::vector<Polled> lines;
    for (int line = 0; line < 5; ++line) lines.emplace_back(server.Url()).SignIn(me);
    EXPECT_EQ(lines[0].Get().body, "1") << "the oldest made way";
    EXPECT_EQ(lines[0].Get().status, 400);
    for (int line = 1; line < 5; ++line) EXPECT_EQ(lines[line].Post("3").body, "ok");
}

// A stranger's session costs memory however it is kept open: it must sign in within seconds,
// over polling as over a WebSocket, even if it answers every ping.
TEST_F(PassChannel, APolledSessionThatDoesNotSignInIsClosedWithinSeconds) {
    const Polled stranger(server.Url());
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(stranger.Get().body, "1") << "the poll is held until the session is closed";
    EXPECT_LT(std::chrono::steady_clock::now() - started, 15s);
    EXPECT_EQ(stranger.Get().status, 400);
}

/// With the caps on one address that everyone else gets.
class PassChannelCaps : public ServerTest {
protected:
    PassChannelCaps() : ServerTest(false) {}
};

TEST_F(PassChannelCaps, OneAddressHoldsFewStrangersAndFewLines) {
    // The ninth session that has not signed in ends the one that has waited longest, which is
    // gone at the server's next tick: only a line that had signed in keeps its last words for a
    // poll to come, or a flood of strangers would be held by the thousand.
    std::vector<Polled> strangers;
    for (int i = 0; i < 9; ++i) strangers.emplace_back(server.Url());
    std::this_thread::sleep_for(1s);  // Ten of the server's ticks.
    EXPECT_EQ(strangers[0].Get().status, 400) << "a closed stranger is kept";
    for (int i = 1; i < 9; ++i) EXPECT_EQ(strangers[i].Post("3").body, "ok");

    // However many users it has, an address holds 64 signed-in lines; the next is refused.
    std::vector<Polled> lines;
    std::optional<ApiClient> last;
    for (int user = 0; user < 16; ++user) {
        last = Guest();
        for (int line = 0; line < 4; ++line) lines.emplace_back(server.Url()).SignIn(*last);
        Advance(1min);  // Past the address's guests a minute.
    }
    const Polled refused(server.Url());
    const ApiClient newcomer = Guest();
    EXPECT_EQ(refused
                  .Post("40" +
                        Json(Form{{"token", protocol::SealEnvelope(
                                                newcomer.token, newcomer.settings.beforeLoginKey)}})
                            .Dump())
                  .body,
              "ok");
    EXPECT_THAT(refused.Get().body, HasSubstr("Too many connections from your address"));
    for (const Polled& line : lines) EXPECT_EQ(line.Post("3").body, "ok");

    // One of its users who reconnects gets in, and his own oldest line makes way.
    lines.emplace_back(server.Url()).SignIn(*last);
    EXPECT_EQ(lines[60].Get().body, "1") << "the oldest line of that user";
    for (std::size_t line = 0; line < lines.size(); ++line) {
        if (line != 60) EXPECT_EQ(lines[line].Post("3").body, "ok") << line;
    }
}

// However many addresses they come from, at most 1,024 sessions wait to sign in at once, each a
// share of memory and maybe a held connection: the next ends the one that has waited longest.
TEST_F(PassChannelCaps, FewStrangersWaitInAll) {
    constexpr int kStrangers = 1024, kPerAddress = 8;
    std::vector<std::string> polls;
    for (int address = 0; address <= kStrangers / kPerAddress; ++address) {
        HttpLine line(server.Port(),
                      fmt::format("127.0.{}.{}", 2 + address / 200, 1 + address % 200));
        for (int i = 0; i < kPerAddress && polls.size() <= kStrangers; ++i)
            polls.push_back(OpenPolled(line));
    }
    HttpLine line(server.Port());
    EXPECT_EQ(line.Ask("POST", polls[0], "3").status, 400) << "the first made way";
    for (const std::size_t i : {std::size_t{1}, polls.size() / 2, polls.size() - 1})
        EXPECT_EQ(line.Ask("POST", polls[i], "3").body, "ok") << "session " << i;
}

// An older Engine.IO, or none named, is refused on both transports alike, before a WebSocket opens.
TEST_F(PassChannel, SpeaksOnlyEngineIoFourOverEitherTransport) {
    for (const char* version : {"EIO=3&", "", "EIO=5&"}) {
        const std::string target = fmt::format("/socket.io/?{}transport=", version);
        HttpLine polled(server.Port());
        EXPECT_EQ(polled.Ask("GET", target + "polling").status, 400) << version;
        HttpLine upgrade(server.Port());
        upgrade.Send(
            fmt::format("GET {}websocket HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\n"
                        "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                        "Sec-WebSocket-Version: 13\r\n\r\n",
                        target));
        const HttpLine::Answer answer = upgrade.Read();
        EXPECT_EQ(answer.status, 400) << version;
        EXPECT_EQ(answer.body, R"({"code":5,"message":"Unsupported protocol version"})");
    }
    // Engine.IO 4 still opens.
    platform::WebSocket line(server.Url() + "/socket.io/?EIO=4&transport=websocket");
    std::vector<platform::WebSocket::Event> events;
    Await([&] {
        std::ranges::copy(line.Poll(), std::back_inserter(events));
        return events.size() >= 2;
    });
    EXPECT_THAT(events[1].text, testing::StartsWith(R"(0{"sid":")"));
}

TEST_F(PassChannel, RefusesAnEmptyToken) {
    Open("");
    EXPECT_THAT(Next(), HasSubstr("Please authenticate"));
}

}  // namespace

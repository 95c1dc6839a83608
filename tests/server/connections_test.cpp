#include <sys/resource.h>

#include <fstream>
#include <sstream>

#include "server/server_test.h"

namespace {

using Connections = ServerTest;

// A request's own limit is 30 s, which a client that never begins one must not get: the lines
// wait 20 s at most for the server to end them.
TEST_F(Connections, ALineThatBeginsNoRequestIsEndedWithinSeconds) {
    HttpLine silent(server.Port());
    HttpLine answered(server.Port());
    answered.Send("GET / HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_TRUE(silent.IsEndedByServer());
    EXPECT_TRUE(answered.IsEndedByServer()) << "nor one that waits after its answer";
}

// Nothing after a request whose length can't be read can be trusted, so the line closes, but the
// client is told why first. A line that stays open says how long it may wait for the next request,
// so that a client which heeds it never sends one as the server closes the line.
TEST_F(Connections, ARequestWithAnUnreadableLengthIsAnsweredBeforeTheLineCloses) {
    for (const std::string_view length : {"abc", "-5", "0x10", "1.5", "5, 6"}) {
        HttpLine line(server.Port());
        line.Send(fmt::format(
            "POST /api/v1/guest/login HTTP/1.1\r\nHost: x\r\nContent-Length: {}\r\n\r\n", length));
        const HttpLine::Answer answer = line.Read(5s);
        EXPECT_EQ(answer.status, 400) << length;
        EXPECT_THAT(answer.body, HasSubstr("could not be read")) << length;
        EXPECT_TRUE(line.IsEndedByServer(5s)) << length;
    }
    HttpLine kept(server.Port());
    EXPECT_THAT(kept.Ask("GET", "/").head, HasSubstr("\r\nKeep-Alive: timeout=4"));
}

// A byte every half second keeps a line busy, but the request must be whole within seconds of
// its first byte, body and all: a client that trickles would otherwise hold its connection.
TEST_F(Connections, ARequestThatArrivesSlowlyIsEndedWithinSeconds) {
    const std::string header = "POST /api/v1/guest/login HTTP/1.1\r\nHost: x\r\n";
    const std::string body = "data=" + std::string(40, 'A');
    const std::string withBody =
        header + fmt::format("Content-Length: {}\r\n\r\n", body.size()) + body;
    for (const std::string& request : {header + "X-Long: " + std::string(60, 'x'), withBody}) {
        HttpLine slow(server.Port());
        const auto started = std::chrono::steady_clock::now();
        bool ended = false;
        for (std::size_t sent = 0; sent < request.size() && !ended; ++sent) {
            slow.Send(request.substr(sent, 1));
            ended = slow.IsEndedByServer(500ms);
        }
        EXPECT_TRUE(ended) << request.substr(0, 20) << " got its whole time";
        EXPECT_LT(std::chrono::steady_clock::now() - started, 15s);
    }
}

/// The largest public file, which anyone may ask for without signing in.
constexpr std::string_view kBundle = "/bundles/Stadiums.bundle";
/// A reader that takes nothing: the server's bytes stop once this and its own buffer are full.
constexpr int kNoWindow = 2048;

// A reader that stops reading would hold its connection for as long as the whole answer may take:
// the answer ends once its bytes have not moved for a few seconds.
TEST_F(Connections, AnAnswerWhoseBytesStopMovingIsEndedWithinSeconds) {
    HttpLine reader(server.Port(), "127.0.0.1", kNoWindow);
    reader.Request("GET", kBundle);
    std::this_thread::sleep_for(10s);  // Twice as long as the bytes of an answer may stand still.
    EXPECT_EQ(reader.Read(60s).status, 0) << "the whole bundle came after a long stall";
}

/// The bytes that the system holds for the server's end of a line on loopback, sent or not, that
/// the client has not yet acknowledged; none if there is no such line.
std::size_t QueuedAtTheServer(std::uint16_t serverPort, std::uint16_t clientPort) {
    std::ifstream table("/proc/net/tcp");
    std::string line;
    std::getline(table, line);  // The heading.
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string number, local, remote, state, queues;
        fields >> number >> local >> remote >> state >> queues;
        const auto port = [](const std::string& address) {
            return std::stoul(address.substr(address.find(':') + 1), nullptr, 16);
        };
        if (port(local) == serverPort && port(remote) == clientPort)
            return std::stoul(queues.substr(0, queues.find(':')), nullptr, 16);
    }
    return 0;
}

// The system grows a line's buffer to megabytes for an answer that a reader does not take, out of
// sight of the server's own limits: thousands of such readers held gigabytes of the machine's
// memory for the network, and the server spent its time filling their buffers while newcomers
// waited to be let in. What the server's end of a stalled answer holds stays small.
TEST_F(Connections, AnAnswerThatIsNotReadHoldsLittleOfTheSystemsMemory) {
    HttpLine reader(server.Port(), "127.0.0.1", kNoWindow);
    reader.Request("GET", kBundle);
    ASSERT_TRUE(reader.HasBegun());
    // Until the bytes stand still, read alike twice in a row.
    std::size_t queued = 0, before = 1;
    for (int look = 0; look < 100 && queued != before; ++look) {
        std::this_thread::sleep_for(200ms);
        before = std::exchange(queued, QueuedAtTheServer(server.Port(), reader.LocalPort()));
    }
    EXPECT_GT(queued, 0u) << "the answer was not found waiting";
    EXPECT_LE(queued, 256u << 10) << "bytes held for a reader that does not read";
}

/// Lets this process, which holds the server's connections and the test's own, open so many
/// files: as many as the hard limit allows, and more where the system lets this process raise it
/// (as root may). A limit that can't be raised fails the test with the figures, never skips it.
testing::AssertionResult HasDescriptorsFor(rlim_t count) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return testing::AssertionFailure() << "the open-file limit can't be read";
    if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < count) limit.rlim_max = count;
    limit.rlim_cur = limit.rlim_max;
    if (setrlimit(RLIMIT_NOFILE, &limit) == 0) return testing::AssertionSuccess();
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    if (setrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur >= count)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "the test needs " << count << " open files and the system allows this process only "
           << limit.rlim_max << " (raise the hard limit, ulimit -Hn, to run it)";
}

// Signed-in lines hold their polls and never make way. Were the polls of sessions that have not
// signed in as firm, strangers could take the rest of the 4,096 connections and keep everyone
// out: at the limit each of those makes way for a newcomer, the one that has waited longest first.
TEST_F(Connections, AtTheLimitAStrangersHeldPollMakesWay) {
    constexpr std::size_t kLimit = 4096;
    constexpr std::size_t kStrangers = 1024;  // The most sessions that may wait to sign in,
    constexpr std::size_t kPerAddress = 8;    // and from one address.
    constexpr std::size_t kLinesPerUser = 4;
    constexpr std::size_t kNewcomers = 15;
    ASSERT_TRUE(HasDescriptorsFor(3 * kLimit));

    std::vector<ApiClient> users;
    for (std::size_t user = 0; user < (kLimit - kStrangers) / kLinesPerUser; ++user)
        users.push_back(Guest());
    std::vector<HttpLine> lines;
    lines.reserve(kLimit);
    for (const ApiClient& user : users) {
        const std::string auth =
            "40" +
            Json(Form{{"token", protocol::SealEnvelope(user.token, user.settings.beforeLoginKey)}})
                .Dump();
        for (std::size_t i = 0; i < kLinesPerUser; ++i) {
            HttpLine& line = lines.emplace_back(server.Port());
            // Sent together, as the first pings come 25 s on and answer the held polls: the
            // sign-in, the poll that hears it answered, and the poll that is held.
            const std::string polls = OpenPolled(line);
            line.Request("POST", polls, auth);
            line.Request("GET", polls);
            line.Request("GET", polls);
            ASSERT_EQ(line.Read().body, "ok");
            ASSERT_THAT(line.Read().body, testing::StartsWith("40"));
        }
    }
    const std::size_t firstStranger = lines.size();
    for (std::size_t i = 0; i < kStrangers; ++i) {
        HttpLine& line =
            lines.emplace_back(server.Port(), fmt::format("127.0.2.{}", 1 + i / kPerAddress));
        line.Request("GET", OpenPolled(line));
    }

    std::vector<HttpLine> newcomers;
    for (std::size_t i = 0; i < kNewcomers; ++i) {
        HttpLine& newcomer =
            newcomers.emplace_back(server.Port(), fmt::format("127.0.3.{}", i + 1));
        newcomer.Request("GET", "/");
        EXPECT_EQ(newcomer.Read(5s).status, 200) << "newcomer " << i << " was turned away";
    }
    for (std::size_t i = 0; i < kNewcomers; ++i)
        EXPECT_TRUE(lines[firstStranger + i].IsEndedByServer(5s)) << "stranger " << i;
    EXPECT_FALSE(lines[firstStranger + kNewcomers].IsEndedByServer(100ms)) << "one too many";
    EXPECT_FALSE(lines.front().IsEndedByServer(100ms)) << "a signed-in line made way";
}

// Readers that never read, each with an answer that has stalled, must not keep everyone out: at
// the limit one of them makes way for a newcomer, as an idle connection does. (Which one goes is
// the one whose bytes moved least recently, which the system's buffers leave to chance here.)
TEST_F(Connections, AtTheLimitAStalledAnswerMakesWay) {
    constexpr std::size_t kLimit = 4096;
    constexpr std::size_t kNewcomers = 15;
    ASSERT_TRUE(HasDescriptorsFor(3 * kLimit));
    std::vector<HttpLine> readers;
    readers.reserve(kLimit);
    for (std::size_t i = 0; i < kLimit; ++i) {
        readers.emplace_back(server.Port(), fmt::format("127.0.5.{}", 1 + i / 200), kNoWindow)
            .Request("GET", kBundle);
    }
    // Every answer has begun, and then stood still for long enough to count as stalled.
    for (HttpLine& reader : readers) ASSERT_TRUE(reader.HasBegun());
    std::this_thread::sleep_for(1500ms);
    for (std::size_t i = 0; i < kNewcomers; ++i) {
        HttpLine newcomer(server.Port(), fmt::format("127.0.6.{}", i + 1));
        EXPECT_EQ(newcomer.Ask("GET", "/").status, 200) << "newcomer " << i << " was turned away";
    }
}

/// With the caps on one address that everyone else gets.
class ConnectionCaps : public ServerTest {
protected:
    ConnectionCaps() : ServerTest(false) {}
};

// However its connections wait, one address holds only its share of the server's: a household
// needs a handful a player.
TEST_F(ConnectionCaps, OneAddressHoldsAtMostItsShareOfConnections) {
    constexpr std::size_t kShare = 256;
    ASSERT_TRUE(HasDescriptorsFor(4 * kShare));
    std::vector<HttpLine> lines;
    lines.reserve(kShare);
    for (std::size_t i = 0; i < kShare; ++i) lines.emplace_back(server.Port(), "127.0.7.1");
    HttpLine oneTooMany(server.Port(), "127.0.7.1");
    EXPECT_TRUE(oneTooMany.IsEndedByServer(2s));
    HttpLine another(server.Port(), "127.0.7.2");
    EXPECT_EQ(another.Ask("GET", "/").status, 200);

    // A line that goes gives its place back.
    lines.pop_back();
    const auto deadline = std::chrono::steady_clock::now() + 3s;
    int status = 0;
    while (status != 200 && std::chrono::steady_clock::now() < deadline)
        status = HttpLine(server.Port(), "127.0.7.1").Ask("GET", "/").status;
    EXPECT_EQ(status, 200);
}

}  // namespace

// Loads a real orvanta-server over loopback: first with signed-in requests at a fixed rate, then
// with two-player rooms that each play a match. Exits with 1 if a target is missed. Beside the
// requests, Socket.IO lines may follow a pot whose passes sell meanwhile.

#include <fmt/format.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "platform/rooms/room_client.h"
#include "platform/socket_io/socket_io_client.h"
#include "server/server.h"
#include "support/api_client.h"
#include "support/server_process.h"
#include "support/temporary_folder.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

// The limits are exclusive: a p99 of exactly 25 ms, or a peak of exactly 200 MiB, is a miss.
constexpr double kTargetP99Ms = 25;
constexpr double kTargetMiB = 200;
// Two players add two keys each for a ball, so a room's table ends at 120 properties.
constexpr int kBalls = 30;
constexpr std::size_t kProfileBytes = 6000;  ///< About what a team's cards come to.

/// Each user asks for one round of these in a row, the users in turn.
constexpr int kRound = 10;

/// The pot whose passes sell while the followers watch it, and the lines a user may hold.
constexpr std::string_view kPassPot = "Premier Pass";
constexpr int kLinesPerUser = 4;

/// What a player asks for between matches; the last one writes.
platform::HttpRequest NthRequest(const ApiClient& user, int n) {
    constexpr const char* kReads[] = {
        "v1/user/find",
        "v1/user/home",
        "v2/nonvrd/user/indicator",
        "v1/user/getpots",
        "v2/nonvrd/user/getTeamData",
        "v2/nonvrd/user/kitbag/availableKitbags",
        "v1/user/servertime",
        "v1/user/randomName",
        "v2/nonvrd/user/:userId/leaderboard/stats",
    };
    // Nine reads and one write make a cycle of ten, the same as `kRound`, so a user's turn holds
    // each request once. A read added here needs `kRound` raised with it. With n = 19 the turn is
    // 9, which is past the reads and so the write.
    const std::size_t turn = n % (std::size(kReads) + 1);
    if (turn < std::size(kReads)) return user.Request("GET", kReads[turn]);
    return user.Request("POST", "v2/nonvrd/user/gameauth",
                        user.Body({{"pot_id", "marina-maidan"}}));
}

/// Nanoseconds that each of the server's threads has run, and has waited for a processor while
/// it could have run, by thread id.
std::map<std::string, std::pair<double, double>> ThreadTimes(pid_t pid) {
    std::map<std::string, std::pair<double, double>> times;
    const auto tasks = fmt::format("/proc/{}/task", pid);
    for (const auto& task : std::filesystem::directory_iterator(tasks)) {
        std::ifstream stat(task.path() / "schedstat");
        double running = 0, waiting = 0;
        // The first two fields of schedstat are the time run and the time waited. A thread that
        // ended after the folder was listed can't be read and is left out.
        if (stat >> running >> waiting) times[task.path().filename().string()] = {running, waiting};
    }
    return times;
}

/// What the thread that answers did meanwhile: it is the one that ran longest. A thread that
/// runs or waits for a processor all the time has no time to spare, and requests queue.
void PrintAnsweringThread(const std::map<std::string, std::pair<double, double>>& before,
                          const std::map<std::string, std::pair<double, double>>& after,
                          double seconds, int requests, std::string_view which = "") {
    std::pair<double, double> busiest;
    for (const auto& [id, times] : after) {
        // Threads are matched by id. One that started after the first reading has nothing to
        // subtract from and is passed over.
        const auto earlier = before.find(id);
        if (earlier == before.end()) continue;
        const std::pair<double, double> spent{times.first - earlier->second.first,
                                              times.second - earlier->second.second};
        if (spent.first > busiest.first) busiest = spent;
    }
    // Nanoseconds over 1e6 are milliseconds. A thread that ran 5e9 ns during 20,000 requests in 10
    // seconds comes to 0.250 ms a request and 500 ms a second. Callers must pass more than zero
    // requests and seconds.
    fmt::print(
        "answering thread{}: {:.3f} ms of processor a request; a second, {:.0f} ms running "
        "and {:.0f} ms waiting for a processor\n",
        which, busiest.first / 1e6 / requests, busiest.first / 1e6 / seconds,
        busiest.second / 1e6 / seconds);
}

// Takes a copy, because it sorts and the caller's order should stay. Of 200 latencies it gives the
// one at index 198; a single one is its own p99, and a second without any gives 0.
double P99(std::vector<double> latencies) {
    std::ranges::sort(latencies);
    return latencies.empty() ? 0 : latencies[latencies.size() * 99 / 100];
}

/// Latency counts from when a request was due, so a server that falls behind cannot hide it.
/// A server's first requests may cost more than the rest, so each second's tail is told too, and
/// the processor that each user's first round of requests took apart from the later rounds'.
/// Members who each buy a pass, one a second from the first, while the requests go on.
struct Sales {
    // The buyer at index n pays n seconds after the start. Left empty, as by default, nothing is
    // sold.
    std::vector<ApiClient> buyers;
    std::string potId;
};

// One thread does it all: it sends whatever is due, pumps the client for answers and sleeps
// briefly, until everything sent has been answered. The callbacks write to this function's locals,
// so it must not return while one is outstanding. It needs at least one user, and a positive rate
// and number of seconds.
bool MeasureRequests(const std::vector<ApiClient>& users, int rate, int seconds, pid_t server,
                     const Sales& sales = {}) {
    const int total = rate * seconds;
    // With the defaults, 1000 users times 10 is the first 10,000 of 20,000 requests. A run too
    // short for a whole round is all first round.
    const int firstRound = static_cast<int>(std::min<std::size_t>(users.size() * kRound, total));
    platform::HttpClient http;
    std::vector<double> latencies;
    std::vector<std::vector<double>> bySecond(seconds);
    int sent = 0, failed = 0;
    std::size_t sold = 0;
    std::vector<double> purchases;
    const auto threadsBefore = ThreadTimes(server);
    auto threadsAfterFirstRound = threadsBefore;
    Clock::time_point firstRoundEnd;
    const auto start = Clock::now();
    // Worked out from the start each time, so that rounding doesn't add up: at 2000 a second,
    // request 3 is due 1.5 ms in.
    const auto dueTime = [&](int n) { return start + n * std::chrono::nanoseconds(1s) / rate; };
    // Only purchases already sent are waited for. Buyers whose second has not come when the last
    // request is answered never buy.
    while (std::ssize(latencies) < total || purchases.size() < sold) {
        for (; sold < sales.buyers.size() && start + sold * 1s <= Clock::now(); ++sold) {
            const ApiClient& buyer = sales.buyers[sold];
            // Purchases are timed from their sending and kept out of `latencies`, so they don't
            // weigh on the p99, but a failed one still fails the run.
            http.Send(
                buyer.Request("POST", "v2/pots/" + sales.potId + "/pay/entryfee", buyer.Body({})),
                [&, sentAt = Clock::now()](const platform::HttpResponse& response) {
                    purchases.push_back(Milliseconds(Clock::now() - sentAt).count());
                    failed += !response.Ok();
                });
        }
        // Sends everything that fell due during the last pump and sleep, so a slow pass is
        // followed by a burst and not by a lower rate.
        for (; sent < total && dueTime(sent) <= Clock::now(); ++sent) {
            // A user keeps the turn for ten requests. With 1000 users, request 10,019 is user 1's
            // tenth in the second round, the write.
            http.Send(NthRequest(users[sent / kRound % users.size()], sent),
                      [&, due = dueTime(sent),
                       second = sent / rate](const platform::HttpResponse& response) {
                          latencies.push_back(Milliseconds(Clock::now() - due).count());
                          // Filed under the second in which the request was due, not the one in
                          // which it was answered. `sent` stays below rate times seconds, so the
                          // index fits.
                          bySecond[second].push_back(latencies.back());
                          failed += !response.Ok();
                          // Counts answers, whichever requests they belong to, so the split
                          // between the rounds is approximate where answers overtake each other.
                          // Equality makes the reading happen once.
                          if (std::ssize(latencies) == firstRound) {
                              threadsAfterFirstRound = ThreadTimes(server);
                              firstRoundEnd = Clock::now();
                          }
                      });
        }
        http.Pump();
        // A request may go out late by about this pause, and that counts in its latency.
        std::this_thread::sleep_for(50us);
    }
    const double elapsed = Milliseconds(Clock::now() - start).count() / 1000;
    const auto threadsAfter = ThreadTimes(server);
    std::ranges::sort(latencies);
    // The long long keeps the product from overflowing an int, which it would from about 21.7
    // million requests. For 20,000 the index is 19,800.
    const double p99 = latencies[total * 99LL / 100];
    fmt::print(
        "requests: {:.0f} a second, {} failed, p50 {:.2f} ms, p99 {:.2f} ms, worst {:.2f} ms\n",
        total / elapsed, failed, latencies[total / 2], p99, latencies.back());
    PrintAnsweringThread(threadsBefore, threadsAfter, elapsed, total);
    // Without later rounds their line would divide by zero requests.
    if (firstRound < total) {
        const double firstSeconds = Milliseconds(firstRoundEnd - start).count() / 1000;
        PrintAnsweringThread(threadsBefore, threadsAfterFirstRound, firstSeconds, firstRound,
                             ", each user's first round");
        PrintAnsweringThread(threadsAfterFirstRound, threadsAfter, elapsed - firstSeconds,
                             total - firstRound, ", the later rounds");
    }
    std::string tails;
    for (const std::vector<double>& second : bySecond) tails += fmt::format(" {:.1f}", P99(second));
    fmt::print("p99 of each second's requests, in ms:{}\n", tails);
    if (!purchases.empty()) {
        std::ranges::sort(purchases);
        fmt::print("pass purchases: {}, median {:.2f} ms, worst {:.2f} ms\n", purchases.size(),
                   purchases[purchases.size() / 2], purchases.back());
    }
    // A single failure is a miss, however quick the rest were.
    return failed == 0 && p99 < kTargetP99Ms;
}

/// Lines that follow the pot, as the pass panel does, in a process of their own so that the
/// requests' timing is not theirs. Prints "following N" once each has been answered, and then
/// pumps until it is killed.
int Follow(const std::string& url, const std::string& potId, const std::string& tokenFile) {
    // Held by pointer, so that a client stays where it is while the vector grows.
    std::vector<std::unique_ptr<platform::SocketIoClient>> lines;
    int answered = 0;
    std::ifstream tokens(tokenFile);
    for (std::string sealed; std::getline(tokens, sealed);) {
        for (int line = 0; line < kLinesPerUser; ++line) {
            // The token is captured by copy, since `sealed` is overwritten by the next line of the
            // file while the client lives on.
            auto& client = lines.emplace_back(std::make_unique<platform::SocketIoClient>(
                url + "/", platform::SocketIoClient::Options{.auth = [sealed] {
                    return engine::json::Value(engine::json::Object{{"token", sealed}}).Dump();
                }}));
            // Each line is expected to get one message that names potRoom, the answer to the
            // request below; other messages add nothing.
            client->On("message", [&](const std::string& text) {
                answered += text.find("\"potRoom\"") != std::string::npos;
            });
            // Emitted before the line is opened, so this counts on the client to hold it until it
            // is connected.
            client->Emit("potRoom",
                         engine::json::Value(engine::json::Object{{"potId", potId}}).Dump());
            client->Open();
        }
    }
    const auto deadline = Clock::now() + 120s;
    while (answered < std::ssize(lines)) {
        // Goes to stderr because stdout is the pipe that `StartFollowers` reads. Ending without
        // the "following" line is what tells it of the failure.
        if (Clock::now() > deadline) {
            fmt::print(stderr, "only {} of {} lines follow the pot\n", answered, lines.size());
            return 1;
        }
        platform::NetworkClient::PumpAll();
        std::this_thread::sleep_for(1ms);
    }
    fmt::print("following {}\n", answered);
    // A pipe is buffered in full, and this process is killed rather than ending by itself, so
    // without the flush the parent would wait for ever.
    std::fflush(stdout);
    for (;; std::this_thread::sleep_for(1ms)) platform::NetworkClient::PumpAll();
}

/// Runs Follow in a process of its own, and waits until every line follows.
pid_t StartFollowers(const ServerProcess& server, const std::string& potId,
                     const std::vector<ApiClient>& users, const std::filesystem::path& folder,
                     const std::string& cores) {
    const auto tokenFile = folder / "followers.txt";
    {
        // The inner scope closes the file, and so writes it out, before the child can open it.
        std::ofstream tokens(tokenFile);
        for (const ApiClient& user : users)
            tokens << protocol::SealEnvelope(user.token, user.settings.beforeLoginKey) << '\n';
    }
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot start the followers");
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("cannot start the followers");
    if (pid == 0) {
        // From here the child's stdout is the pipe, and it stays so through the exec.
        dup2(ends[1], STDOUT_FILENO);
        const std::string self = engine::paths::Programs() / "orvanta-server-bench";
        if (cores.empty()) {
            execl(self.c_str(), self.c_str(), "--follow", server.url.c_str(), potId.c_str(),
                  tokenFile.c_str(), nullptr);
        } else {
            // taskset sets the processors and then becomes the benchmark in the same process, so
            // the pid returned below is still the one to kill.
            execlp("taskset", "taskset", "-c", cores.c_str(), self.c_str(), "--follow",
                   server.url.c_str(), potId.c_str(), tokenFile.c_str(), nullptr);
        }
        // Reached only if the exec failed. `_exit` leaves the parent's destructors and its copied
        // output buffers alone; the parent then sees the pipe end and throws.
        _exit(127);
    }
    // While the parent held a write end of its own, the read below would not end if the child
    // died.
    close(ends[1]);
    std::string line;
    // Stops at the end of the line or of the pipe. `Follow` prints nothing more to stdout, so the
    // read end can be closed afterwards.
    for (char next; read(ends[0], &next, 1) == 1 && next != '\n';) line += next;
    close(ends[0]);
    if (!line.starts_with("following ")) throw std::runtime_error("the followers did not start");
    // "following " is ten characters long; what is left is the number.
    fmt::print("{} lines follow the pot\n", line.substr(10));
    return pid;
}

// Gives the id of the first ongoing pot with this name. If there is none, the exception ends the
// benchmark.
std::string OngoingPot(const ApiClient& user, std::string_view name) {
    const engine::json::Value pots = user.Get("v1/user/getpots")["ongoing"];
    for (const engine::json::Value& pot : pots.AsArray()) {
        if (pot["name"] == name) return pot["_id"].AsString();
    }
    throw std::runtime_error("no such pot");
}

/// Searches that nobody called off lapse together: the first request after they have, and one
/// sent 20 ms after it, are timed. The server runs in this process, on a clock of the benchmark's.
void MeasureStaleSearches(int searches) {
    const TemporaryFolder data;
    // Atomic, because the server reads the clock while this thread moves it.
    std::atomic<std::int64_t> nowMs = 1'772'355'600'000;
    server::Server server(
        {.dataDir = data.path,
         .clock = [&] { return std::chrono::system_clock::time_point(nowMs.load() * 1ms); },
         .widenLoopbackForTests = true});
    std::vector<ApiClient> searchers;
    // The clock stands still meanwhile, so all the searches bear the same time and come to their
    // end at once.
    for (int i = 0; i < searches; ++i) {
        ApiClient& searcher =
            searchers.emplace_back(ApiClient::Guest(server.Url(), fmt::format("searcher{}", i)));
        searcher.Post("v2/nonvrd/user/gameauth", {{"pot_id", "marina-maidan"}}).Ok();
    }
    // Both are made before the clock moves; otherwise making them would be the first requests
    // after the lapse, and the timed one would find the work done.
    const ApiClient first = ApiClient::Guest(server.Url(), "first"),
                    second = ApiClient::Guest(server.Url(), "second");
    nowMs += std::chrono::milliseconds(31min).count();

    platform::HttpClient http;
    // -1 stands for no answer yet and -2 for a failed one, so a failure also ends the loop below
    // and is printed as -2.0.
    std::vector<double> took(2, -1);
    const auto start = Clock::now();
    const auto send = [&](const ApiClient& user, std::size_t which) {
        http.Send(user.Request("GET", "v1/user/find"),
                  [&, which, sentAt = Clock::now()](const platform::HttpResponse& response) {
                      took[which] =
                          response.Ok() ? Milliseconds(Clock::now() - sentAt).count() : -2;
                  });
    };
    send(first, 0);
    bool secondSent = false;
    while (std::ranges::any_of(took, [](double ms) { return ms == -1; })) {
        // Goes out whether or not the first has been answered, so its time shows how long the
        // first one's work holds up others. The loop can't end before this, as `took[1]` is still
        // -1.
        if (!secondSent && Clock::now() >= start + 20ms) {
            send(second, 1);
            secondSent = true;
        }
        http.Pump();
        std::this_thread::sleep_for(50us);
    }
    fmt::print(
        "{} lapsed searches: the first request took {:.1f} ms, one 20 ms after it {:.1f} ms\n",
        searches, took[0], took[1]);
}

using Players = std::deque<platform::RoomClient>;

// Pumps without a pause until the condition holds for every player. The limit of 60 seconds is for
// each call, and running out of it ends the whole benchmark.
void AwaitAll(Players& players, const std::function<bool(const platform::RoomClient&)>& condition) {
    const auto deadline = Clock::now() + 60s;
    while (!std::ranges::all_of(players, condition)) {
        if (Clock::now() > deadline) throw std::runtime_error("a room stalled");
        platform::NetworkClient::PumpAll();
    }
}

// VmHWM is the most memory the process has had resident since it started, so the requests measured
// before the rooms count too. The file gives it in KiB: 204,800 is 200 MiB. A server that has
// ended has no such line, which throws.
double PeakMiB(pid_t pid) {
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    for (std::string word; status >> word;) {
        if (double kib = 0; word == "VmHWM:" && status >> kib) return kib / 1024;
    }
    throw std::runtime_error("cannot read the server's memory");
}

// Takes one player from each user and pairs them in order, so the number of users must be even. It
// goes in lockstep: no room starts a ball until every room has finished the last.
bool MeasureRooms(const ServerProcess& server, const std::vector<ApiClient>& users) {
    Players players;
    for (const ApiClient& user : users) {
        // A deque doesn't move its elements as it grows, so the clients stay in place once they
        // are connected.
        platform::RoomClient& player = players.emplace_back();
        player.SetAddress(server.url + "/rooms");
        player.SetBearerToken(user.token);
        player.SetLocalPlayerProperties({{"squad", std::string(kProfileBytes, 'x')}});
        player.Connect();
        while (player.Busy()) player.Pump();
    }
    // Players 0 and 1 share room "0", 2 and 3 room "1". Whichever of a pair comes first creates
    // it.
    for (std::size_t i = 0; i < players.size(); ++i)
        players[i].JoinOrCreateRoom(std::to_string(i / 2), {});
    // Each room has to be full before the first ball, since the wait after a ball counts the keys
    // of both players.
    AwaitAll(players, [](const auto& player) { return player.PlayerCount() == 2; });

    // As in the game, each ball adds two keys a player, and everyone writes the whole table.
    const auto start = Clock::now();
    for (int ball = 1; ball <= kBalls; ++ball) {
        for (platform::RoomClient& player : players) {
            // A copy of the table as this player sees it. Nothing is pumped between the two
            // players' writes, so the second copy may lack the first player's new keys. The wait
            // below passes only if the server merges the writes.
            platform::RoomProperties table = player.CurrentRoom()->properties;
            const auto key = fmt::format("BallCompleted_{}_{}", player.LocalPlayer().userId, ball);
            table[key] = 1;
            // Grows from 25 characters at the first ball to 170 at the thirtieth.
            table[key + "_Data"] = std::string(20 + 5 * ball, '4');
            player.SetRoomProperties(table);
        }
        // Two players with two keys each make four a ball: 4 after the first, 120 after the last.
        // This needs a room that began without properties. `InRoom` is asked first because the
        // table is read through the current room.
        AwaitAll(players, [ball](const auto& player) {
            return player.InRoom() && std::ssize(player.CurrentRoom()->properties) == 4 * ball;
        });
    }
    // Read while the players are still connected and the tables are at their largest.
    const double peak = PeakMiB(server.pid);
    fmt::print("rooms: {} played {} balls each in {:.1f} s, server peak {:.1f} MiB\n",
               players.size() / 2, kBalls, Milliseconds(Clock::now() - start).count() / 1000, peak);
    return peak < kTargetMiB;
}

// A file that isn't there counts as 0, as in a fresh folder before the first start.
double MiB(const std::filesystem::path& file) {
    std::error_code missing;
    const auto bytes = std::filesystem::file_size(file, missing);
    return missing ? 0 : static_cast<double>(bytes) / (1 << 20);
}

/// A start reads what it finds in the write-ahead log, and the games that a stop may have cut
/// short, so the time that it takes is told with the sizes of the database and its log.
void StartTimed(const std::filesystem::path& data, const std::function<void()>& startServer) {
    // Measured before the start, which may itself change both files.
    const double database = MiB(data / "server.sqlite"), log = MiB(data / "server.sqlite-wal");
    const auto start = Clock::now();
    startServer();
    fmt::print("started in {:.1f} ms, on a database of {:.1f} MiB and a log of {:.1f} MiB\n",
               Milliseconds(Clock::now() - start).count(), database, log);
}

}  // namespace

int main(int argc, char** argv) {
    // By default 20,000 requests are sent, by the 1000 users who then fill the 500 rooms.
    int rate = 2000, seconds = 10, rooms = 500, followers = 0, buyers = 10, staleSearches = 0;
    bool restart = false;
    std::filesystem::path keep;
    std::string serverCores, followerCores;
    std::vector<std::string> follow;
    CLI::App app("Measures orvanta-server on loopback.");
    // Has to come before the options, which take their defaults from it as they are added; the
    // help then shows each one's value.
    app.option_defaults()->always_capture_default();
    app.add_option("--rate", rate, "Requests a second")->check(CLI::PositiveNumber);
    app.add_option("--seconds", seconds, "How long to send them")->check(CLI::PositiveNumber);
    app.add_option("--rooms", rooms, "Two-player rooms at once")->check(CLI::PositiveNumber);
    app.add_flag("--restart", restart,
                 "Start the server again once the users are made, as after a stop, before the "
                 "requests");
    app.add_option("--data-dir", keep,
                   "Keep the server's data in this folder, which may hold an earlier run's, "
                   "rather than in a fresh one")
        ->type_name("DIR");
    app.add_option("--followers", followers,
                   "Socket.IO lines that follow a pot during the requests, while members buy "
                   "its passes")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--buyers", buyers, "Members who buy a pass, one a second, with followers")
        ->check(CLI::Range(1, 60));
    app.add_option("--server-cores", serverCores,
                   "Processors for the server alone, as taskset takes them (such as 8-11); "
                   "give the benchmark others with taskset");
    app.add_option("--stale-searches", staleSearches,
                   "Only time the first requests after this many searches have lapsed together");
    app.add_option("--follower-cores", followerCores,
                   "Processors for the followers' own process, as taskset takes them");
    // The empty group keeps it out of the help, and `expected(3)` vouches for the three indexes
    // used below.
    app.add_option("--follow", follow, "(Its own) follow a pot: URL POT TOKENFILE")
        ->expected(3)
        ->group("");
    CLI11_PARSE(app, argc, argv);
    // The child that `StartFollowers` makes comes in here and must leave before it starts a server
    // of its own.
    if (!follow.empty()) return Follow(follow[0], follow[1], follow[2]);
    // No target applies here, so the exit code is 0 whatever the times were.
    if (staleSearches > 0) {
        MeasureStaleSearches(staleSearches);
        return 0;
    }

    // Every connection takes a descriptor, so the soft limit goes up to the hard one. This comes
    // before any process is started, because children inherit it. If it fails, the run goes on
    // with the old limit.
    if (rlimit files{}; getrlimit(RLIMIT_NOFILE, &files) == 0) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
    try {
        // Made even with --data-dir, since the followers' token file goes there. Declared before
        // the server, it is removed after the server is gone.
        const TemporaryFolder fresh;
        const std::filesystem::path data = keep.empty() ? fresh.path : keep;
        std::filesystem::create_directories(data);
        std::optional<ServerProcess> server;
        StartTimed(data, [&] { server.emplace(data); });
        std::vector<ApiClient> users;
        for (int i = 0; i < 2 * rooms; ++i)
            users.push_back(ApiClient::Guest(server->url, std::to_string(i)));
        if (restart) {
            server->Kill();
            StartTimed(data, [&] { server->Start(); });
            // The address may have changed with the new start. The tokens are kept, so the
            // restarted server has to know them from its data.
            for (ApiClient& user : users) user.serverUrl = server->url;
        }
        // Comes after the restart, because the processors are set on a process and a new one would
        // not have them. `-a` moves all the threads that it already has.
        if (!serverCores.empty() &&
            std::system(fmt::format("taskset -a -p -c {} {} >/dev/null", serverCores, server->pid)
                            .c_str()) != 0) {
            throw std::runtime_error("cannot move the server to " + serverCores);
        }
        Sales sales;
        pid_t following = 0;
        if (followers > 0) {
            for (int i = 0; i < buyers; ++i) {
                sales.buyers.push_back(
                    ApiClient::Member(server->url, fmt::format("buyer{}@example.org", i), data));
            }
            // --buyers is at least 1, so there is a first buyer to ask.
            sales.potId = OngoingPot(sales.buyers.front(), kPassPot);
            std::vector<ApiClient> watchers;
            // Rounded up to whole users: 10 followers make 3 watchers, and so 12 lines.
            for (int i = 0; i < (followers + kLinesPerUser - 1) / kLinesPerUser; ++i)
                watchers.push_back(ApiClient::Guest(server->url, fmt::format("watcher{}", i)));
            // Returns once all the lines follow, so the first sale already has its whole audience.
            following = StartFollowers(*server, sales.potId, watchers, fresh.path, followerCores);
        }
        const bool fast = MeasureRequests(users, rate, seconds, server->pid, sales);
        // `Follow` never returns by itself. It is killed and reaped before the rooms are measured,
        // so that its lines don't burden them.
        if (following > 0) {
            kill(following, SIGKILL);
            waitpid(following, nullptr, 0);
        }
        // Runs even if the requests missed their target, so both results are always printed before
        // the exit code is chosen.
        const bool small = MeasureRooms(*server, users);
        return fast && small ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "orvanta-server-bench: {}\n", error.what());
        return 1;
    }
}

#pragma once

#include <gmock/gmock.h>

#include <atomic>
#include <functional>
#include <future>
#include <regex>
#include <thread>

#include "engine/core/files.h"
#include "engine/core/paths.h"
#include "server/http_line.h"
#include "server/server.h"
#include "support/api_client.h"
#include "support/temporary_folder.h"

using Json = ApiClient::Json;
using Form = ApiClient::Form;
using testing::HasSubstr;
using namespace std::chrono_literals;

namespace engine::json {
inline void PrintTo(const Value& value, std::ostream* out) {
    *out << value.Dump();
}
}  // namespace engine::json

MATCHER_P(IsRefusedWith, text, "") {
    *result_listener << "status " << arg.status << ", message: " << arg.message;
    return arg.error && arg.status / 100 == 4 && arg.status != 404 &&
           arg.message.find(text) != std::string::npos;
}

/// A real server on loopback, with the game's own data and a clock that the test moves. The
/// tests make many users from loopback, so its caps on one address are lifted unless a test of
/// those caps asks for them.
class ServerTest : public testing::Test {
protected:
    /// Changes a copy of the game's data folder, which the server then reads in place of its own.
    using DataChange = std::function<void(const std::filesystem::path& data)>;

    explicit ServerTest(bool widenLoopback = true, const DataChange& changeData = {},
                        std::chrono::milliseconds socketProgressTimeout =
                            server::ServerOptions().socketProgressTimeout)
        : server({
              .dataDir = folder.path,
              .contentDir = ContentWith(changeData),
              .clock = [this] { return std::chrono::system_clock::time_point(nowMs.load() * 1ms); },
              .seed = 7,
              .socketProgressTimeout = socketProgressTimeout,
              .widenLoopbackForTests = widenLoopback,
          }) {}

    static constexpr const char* kStadium = "marina-maidan";
    static constexpr int kStadiumFee = 50;

    /// Back too, for a clock that is set back.
    void Advance(std::chrono::milliseconds time) { nowMs += time.count(); }
    engine::DateTime Now() const { return {nowMs.load()}; }

    /// Replaces the one match of `pattern` in a file of the game data.
    static void Replace(const std::filesystem::path& file, const std::string& pattern,
                        const std::string& replacement) {
        const std::string text = engine::files::Read(file).value();
        const std::regex expression(pattern);
        if (std::distance(std::sregex_iterator(text.begin(), text.end(), expression), {}) != 1)
            throw std::runtime_error(fmt::format("{} holds no one {}", file.string(), pattern));
        engine::files::Write(file, std::regex_replace(text, expression, replacement));
    }

    ApiClient Anonymous() const { return {.serverUrl = server.Url()}; }

    ApiClient Guest() {
        return ApiClient::Guest(server.Url(), "device-" + std::to_string(++users));
    }

    ApiClient Member() {
        return ApiClient::Member(server.Url(), fmt::format("member{}@example.org", ++users),
                                 folder.path);
    }

    std::string TakeMailedCode() const { return ApiClient::TakeMailedCode(folder.path); }

    static Json User(const ApiClient& client) { return client.Get("v1/user/find")["userdata"]; }
    static int Coins(const ApiClient& client) {
        return User(client)["nonVrdWallet"]["coins"].AsInt();
    }
    static int Gems(const ApiClient& client) {
        return User(client)["nonVrdWallet"]["gems"].AsInt();
    }

    static int Points(const ApiClient& client) {
        return std::stoi(client.Get("v1/user/coins/details")["vorlin_point_balance"].AsString());
    }

    static std::string OngoingPot(const ApiClient& client, std::string_view name) {
        const Json pots = client.Get("v1/user/getpots")["ongoing"];
        for (const Json& pot : pots.AsArray()) {
            if (pot["name"] == name) return pot["_id"].AsString();
        }
        throw std::runtime_error("no such pot");
    }

    static ApiClient::Reply Authorise(const ApiClient& client, const Form& form) {
        return client.Post("v2/nonvrd/user/gameauth", form);
    }

    /// 4 + 6 - 6 + 1 runs, with the empty entries that a real history has.
    static Form Innings(bool won) {
        return {{"runs", R"(["4","6","-6","1","",null])"},
                {"six", 1},
                {"four", 1},
                {"one", 1},
                {"win_status", int{won}},
                {"game", R"({"isBot":true,"botName":"Tin"})"}};
    }

    /// Longer than any match of the game data takes, so that its score may be uploaded.
    static constexpr auto kMatchTime = 3min;

    Json PlayBot(const ApiClient& client, const std::string& pot, const Form& innings) {
        const Json ticket = Authorise(client, {{"pot_id", pot}, {"is_bot", "1"}}).Ok();
        Advance(kMatchTime);
        return client.Upload(pot, ticket, innings).Ok();
    }

    /// Sends the same request on eight connections at once, and counts the successes.
    static int Race(const ApiClient& client, const platform::HttpRequest& request) {
        std::vector<std::future<ApiClient::Reply>> replies;
        for (int i = 0; i < 8; ++i) {
            replies.push_back(std::async(std::launch::async, [&] { return client.Send(request); }));
        }
        return std::ranges::count_if(replies, [](auto& reply) { return !reply.get().error; });
    }

    /// Opens a Socket.IO session of the polling transport on the line, and gives the target of
    /// its polls.
    static std::string OpenPolled(HttpLine& line) {
        constexpr std::string_view kPolling = "/socket.io/?EIO=4&transport=polling";
        const HttpLine::Answer open = line.Ask("GET", kPolling);
        if (!open.body.starts_with('0')) throw std::runtime_error("no session: " + open.body);
        return fmt::format("{}&sid={}", kPolling,
                           engine::json::Parse(open.body.substr(1))["sid"].AsString());
    }

    /// Pumps the network clients until the condition holds, for `limit` at most.
    static void Await(const std::function<bool()>& condition,
                      std::chrono::milliseconds limit = 30s) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        for (; !condition(); platform::NetworkClient::PumpAll()) {
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("waited in vain");
            std::this_thread::sleep_for(1ms);
        }
    }

    std::atomic<std::int64_t> nowMs = 1'772'355'600'000;  // 2026-03-01 09:00 UTC
    int users = 0;
    TemporaryFolder folder;
    /// The changed game data, when a test asks for some.
    TemporaryFolder content;
    server::Server server;

private:
    std::filesystem::path ContentWith(const DataChange& changeData) const {
        if (!changeData) return {};
        std::filesystem::copy(engine::paths::Content() / "data", content.path / "data");
        changeData(content.path / "data");
        return content.path;
    }
};

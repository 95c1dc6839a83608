#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace server {

struct ServerOptions {
    std::string host = "127.0.0.1";
    std::uint16_t port = 0;  ///< 0 picks a free one.

    /// Holds the database and outbox/. Created if missing.
    std::filesystem::path dataDir;

    /// Holds data/ and served/. Empty for the program's own content folder.
    std::filesystem::path contentDir;

    /// The time of day; the system's if empty. Called on the server's thread. Every timer of the
    /// game and the rooms follows it; only the network's own time-outs do not.
    std::function<std::chrono::system_clock::time_point()> clock;

    /// Fixes the draws of kit bags, spins and names. Tokens, keys and codes never follow it.
    std::optional<std::uint64_t> seed;

    /// The stadium matches that a new account starts with. From 2 on it skips the tutorial and
    /// meets other people.
    int newcomerMatches = 0;

    /// The level that a new account starts at; the later stadiums ask for more than 1.
    int newcomerLevel = 1;

    /// Its last stop was no player's doing, so the matches that it cut short are refunded. An
    /// embedded server stops with its game, and quitting a match must stay a loss.
    bool standsAlone = false;

    /// Called on the server's thread when a request could not be kept because the disk that holds
    /// the database is full; the request is refused.
    std::function<void()> onFullDisk;

    /// Lets the database grow by no page, as a disk with no room left would: tests have no such
    /// disk to hand. Never for players.
    bool databaseCannotGrowForTests = false;

    /// For a WebSocket to take the message at the front of its queue, or it is ended. The largest
    /// is a room's whole table, which a slow phone line takes in well under a second. A test that
    /// fills queues on purpose, slowed by the sanitizers, may give it longer; never for players.
    std::chrono::milliseconds socketProgressTimeout = std::chrono::seconds(10);

    /// Lifts the caps on what one address may make and hold (guest accounts, lines and rooms)
    /// for loopback alone, where a test suite plays thousands of users. Never for players.
    bool widenLoopbackForTests = false;
};

/// The whole backend on one port: REST API, pictures, bundles, Socket.IO and rooms. It serves on
/// a thread of its own from construction to destruction.
class Server {
public:
    /// Throws std::runtime_error if the game data, the database or the port cannot be had, and
    /// DamagedDatabase (store/database.h) for a database file that cannot be read.
    explicit Server(ServerOptions options);
    ~Server();

    std::uint16_t Port() const;

    /// "http://HOST:PORT", without a closing slash.
    std::string Url() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace server

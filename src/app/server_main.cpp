/*
 * Runs the server as a program of its own: the flags fill its options, the address is split into
 * host and port, and the process then sleeps until it is told to stop. The server works on its own
 * thread, so the main thread has only to keep the object alive and wait for a signal. An exception
 * on the way ends as one line on the error stream and a result of 1.
 */
#include <fmt/format.h>
#include <signal.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>

#include "engine/core/text.h"
#include "server/server.h"

namespace {

std::filesystem::path DefaultDataFolder() {
    const char* shared = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An empty XDG_DATA_HOME counts as unset. With HOME at /home/user the root is then
    // /home/user/.local/share; with neither variable, it is the working directory.
    const std::filesystem::path root = shared && *shared ? std::filesystem::path(shared)
                                       : home ? std::filesystem::path(home) / ".local/share"
                                              : ".";
    return root / "orvanta-server";
}

void ReadAddress(const std::string& address, server::ServerOptions& options) {
    // The last colon splits the text, so `[::1]:8460` gives port 8460 and, once its brackets are
    // gone, host `::1`. With no colon, npos + 1 wraps to 0 and the whole text is read as a port
    // before the check below refuses it.
    const std::size_t colon = address.rfind(':');
    const auto port = engine::text::ToInt(address.substr(colon + 1));
    if (colon == address.npos || colon == 0 || !port || *port < 0 || *port > UINT16_MAX) {
        throw std::runtime_error("--listen takes HOST:PORT, such as 127.0.0.1:8460");
    }
    options.host = address.substr(0, colon);
    std::erase_if(options.host,
                  [](char character) { return character == '[' || character == ']'; });
    options.port = static_cast<std::uint16_t>(*port);
}

/// The usual 1,024 descriptors would not last for five hundred rooms.
void AllowManyConnections() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

void Serve(server::ServerOptions options) {
    // Blocked before the server's thread starts, so that only the wait below sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    options.standsAlone = true;
    const server::Server server(std::move(options));
    fmt::print("listening on {}\n", server.Url());
    // Output to a pipe or file is fully buffered, so a program waiting there for this line would
    // not see it while the process sleeps.
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    std::string address = "127.0.0.1:8460";
    server::ServerOptions options{.dataDir = DefaultDataFolder()};

    CLI::App app("The Orvanta Cricket server: REST API, pictures, bundles, Socket.IO and rooms.");
    app.add_option("--listen", address, "Where to listen; port 0 picks a free one")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    app.add_option("--data-dir", options.dataDir, "The folder of the database and the outbox")
        ->type_name("DIR")
        ->capture_default_str();
    app.add_option("--content", options.contentDir,
                   "A folder laid out like the built content, to serve in its place")
        ->type_name("DIR");
    app.add_flag(
        "--widen-loopback-for-tests", options.widenLoopbackForTests,
        "Let loopback make and hold as many guests, lines and rooms as a test suite needs");
    CLI11_PARSE(app, argc, argv);

    try {
        ReadAddress(address, options);
        AllowManyConnections();
        Serve(std::move(options));
    } catch (const std::exception& error) {
        fmt::print(stderr, "orvanta-server: {}\n", error.what());
        return 1;
    }
}

/*
 * Joins the game data, the database, the REST API, the rooms and the pass channel behind one
 * listener, all owned by Server::Parts. A plain request goes through Answer, which hands
 * "/socket.io/" to the pass channel and the rest to Serve; a WebSocket goes through Refuse and
 * then Connect, and Tick drives the timers. The parts refer to one another, so they are built in
 * the order of their declaration and destroyed in reverse, with the listener started last and
 * stopped first.
 */
#include "server/server.h"

#include <fmt/format.h>

#include <fstream>
#include <random>

#include "engine/core/paths.h"
#include "protocol/settings.h"
#include "server/api/api.h"
#include "server/net/listener.h"
#include "server/net/served_files.h"
#include "server/rooms/room_service.h"
#include "server/socket_io/pass_channel.h"
#include "server/store/checkpointer.h"

namespace server {
namespace {

namespace fs = std::filesystem;

/// The paths at which a WebSocket is offered: the rooms', and the pass channel's. Any other is
/// refused before the switch.
constexpr std::string_view kRoomsPath = "/rooms", kPassesPath = "/socket.io/";

constexpr std::string_view kWalletPage =
    "<!doctype html><title>Wallet</title><h1>Wallet</h1><p>This server uses play money only, so "
    "there is nothing to top up. Win tournaments and 1-vs-1 matches to earn more.</p>\n";

// The returned function holds its own copy of the clock, so it may outlive the options. Times are
// rounded down to whole milliseconds: 1.9996 s becomes 1999.
std::function<DateTime()> ClockOf(const ServerOptions& options) {
    if (!options.clock) return DateTime::SystemNow;
    return [clock = options.clock] {
        return DateTime{
            std::chrono::floor<std::chrono::milliseconds>(clock().time_since_epoch()).count()};
    };
}

/// The database holds game keys and the outbox sign-in codes: only their owner may read them.
ApiSettings PrepareDataFolder(const ServerOptions& options, const fs::path& databaseFile) {
    const fs::path outbox = options.dataDir / "outbox";
    // Creates the data folder too, as the outbox's parent, so the database file below has a place
    // to go.
    fs::create_directories(outbox);
    fs::permissions(outbox, fs::perms::owner_all);
    // An empty file is made here, before the database is opened, so that its permissions can be
    // narrowed first. A file that already exists keeps the permissions it has, and if none can be
    // created the step is skipped.
    if (!fs::exists(databaseFile) && std::ofstream(databaseFile, std::ios::app)) {
        fs::permissions(databaseFile, fs::perms::owner_read | fs::perms::owner_write);
    }
    const auto settings = protocol::Settings::Load(options.dataDir);
    return {.beforeLoginKey = settings.beforeLoginKey,
            .tokenKeyOffset = static_cast<std::size_t>(settings.tokenKeyOffset),
            .outbox = fs::absolute(outbox),
            .newcomerMatches = options.newcomerMatches,
            .newcomerLevel = options.newcomerLevel};
}

// Without a query, find gives npos and the whole target is kept: "/rooms?a=1" and "/rooms" both
// give "/rooms". The result points into the target, which must outlive it.
std::string_view PathOf(std::string_view target) {
    return target.substr(0, target.find('?'));
}

}  // namespace

struct Server::Parts {
    explicit Parts(const ServerOptions& options)
        : host(options.host),
          content(options.contentDir.empty() ? engine::paths::Content() : options.contentDir),
          rules(Rulebook::Load(content / "data")),
          databaseFile(options.dataDir / "server.sqlite"),
          settings(PrepareDataFolder(options, databaseFile)),
          database(databaseFile),
          checkpointer(database, databaseFile),
          limits(options.widenLoopbackForTests),
          api(settings, rules, database, ClockOf(options),
              options.seed.value_or(std::random_device()()), limits),
          rooms([this](std::string_view token) { return api.UserOfToken(token); }, ClockOf(options),
                limits),
          passes(api, settings.beforeLoginKey, limits) {
        // Comes before RecoverFromStop, and before the listener can bring in requests.
        MigrateSchema(database);
        // SQLite takes a limit below the file's size as the size that it has.
        if (options.databaseCannotGrowForTests) database.RunScript("PRAGMA max_page_count = 1");
        if (options.standsAlone) api.RecoverFromStop();
        // The callbacks keep pointers into this object, which stays valid because Server holds
        // Parts by pointer and never moves it.
        api.onPassSold = std::bind_front(&PassChannel::AnnounceSale, &passes);
        api.onSignInEnded = [this](const std::string& userId) {
            rooms.EndLinesOf(userId);
            passes.EndLinesOf(userId);
        };
        api.onFullDisk = options.onFullDisk;
        listener.emplace(options.host, options.port,
                         Listener::Handlers{.onRequest = std::bind_front(&Parts::Answer, this),
                                            .refuseSocket = std::bind_front(&Parts::Refuse, this),
                                            .onSocket = std::bind_front(&Parts::Connect, this),
                                            .onTick = std::bind_front(&Parts::Tick, this),
                                            .clock = ClockOf(options),
                                            .socketProgressTimeout = options.socketProgressTimeout},
                         limits);
        // SendNews hands on the rest of a long announcement this way: 150 followers are told in
        // turns of 64, 64 and 22.
        passes.later = [this](std::function<void()> work) { listener->Later(std::move(work)); };
    }

    // Poll gets the responder itself, since a long poll may be answered much later; everything
    // else is answered before this returns.
    void Answer(const HttpRequest& request, const Listener::Respond& respond) {
        const std::string_view path = PathOf(request.target);
        if (path == "/socket.io/") return passes.Poll(request, respond);
        respond(Serve(request, path));
    }

    HttpResponse Serve(const HttpRequest& request, std::string_view path) {
        // Any method but GET goes to the API whatever its path, so the pages and files below only
        // ever see GET.
        if (path.starts_with("/api/") || request.method != "GET") return api.Handle(request);
        if (path == "/") return {.contentType = "text/plain", .body = "Orvanta Cricket server\n"};
        if (path == "/wallet")
            return {.contentType = "text/html", .body = std::string(kWalletPage)};
        return ServeFile(content / "served", path);
    }

    std::optional<HttpResponse> Refuse(const std::string& target) const {
        const std::string_view path = PathOf(target);
        if (path == kPassesPath) return PassChannel::RefuseSocket(target);
        if (path == kRoomsPath) return std::nullopt;
        // Refused before the switch, where a line accepted and closed at once says nothing.
        return NotFound();
    }

    // Null also comes back for a pass session id that is unknown or closed, which Refuse does not
    // check.
    std::unique_ptr<SocketSession> Connect(const std::string& target,
                                           const std::string& remoteAddress, SocketPeer& peer) {
        const std::string_view path = PathOf(target);
        if (path == kRoomsPath) return rooms.Connect(peer, remoteAddress);
        if (path == kPassesPath) return passes.Connect(target, remoteAddress, peer);
        return nullptr;
    }

    void Tick() {
        api.CatchUp();
        rooms.Tick();
        // Runs on the steady clock, not the one in the options, so a test that jumps in time does
        // not end these lines.
        passes.Tick();
    }

    std::string host;
    fs::path content;
    Rulebook rules;
    fs::path databaseFile;
    ApiSettings settings;
    Database database;
    Checkpointer checkpointer;
    AddressLimits limits;
    Api api;
    RoomService rooms;
    PassChannel passes;
    std::optional<Listener> listener;  ///< Last, so that its thread ends before what it calls.
};

Server::Server(ServerOptions options) : parts(std::make_unique<Parts>(options)) {}

// Defined here because unique_ptr can delete Parts only where the type is complete.
Server::~Server() = default;

std::uint16_t Server::Port() const {
    // The listener is asked because the option may be 0, for any free port.
    return parts->listener->Port();
}

std::string Server::Url() const {
    const bool ipv6 = parts->host.find(':') != std::string::npos;
    return fmt::format("http://{}:{}", ipv6 ? "[" + parts->host + "]" : parts->host, Port());
}

}  // namespace server

/*
 * Runs the Socket.IO channel and passes its life events on to the static Event members.
 * ConnectSocket builds a client, attaches the handlers and opens it; the other calls find that
 * client through the world's Channel and do nothing without one. A handler added by On belongs to
 * one client, so it must be added again after each ConnectSocket.
 */
#include "game/session/net/socket_handler.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "game/session/facade/server_manager.h"
#include "game/session/net/auth_player_prefbs.h"
#include "platform/socket_io/socket_io_client.h"
#include "platform/storage/prefs.h"
#include "protocol/settings.h"

namespace game {
namespace {

/// Ties the connection's life to the world's.
struct Channel final : System {
    void Run(Phase) override {}

    std::unique_ptr<platform::SocketIoClient> socketManager;
};

platform::SocketIoClient* Socket() {
    // There may be no Channel, or one that holds no client yet; both come out as nullptr, so
    // callers need a single test.
    const Channel* channel = World::Find<Channel>();
    return channel ? channel->socketManager.get() : nullptr;
}

/// The token goes out as it is stored, still in its envelope.
std::string AuthObject() {
    const std::string token = platform::Prefs::GetString(AuthPlayerPrefbs::kBearerTokenKey);
    return json::Value(json::Object{{"token", token}}).Dump();
}

}  // namespace

void SocketHandler::ConnectSocket() {
    const std::pair<const char*, const Event<>*> lifeEvents[] = {
        {"connect", &OnServerConnectCallback},
        {"disconnect", &OnServerDisconnectCallback},
        {"error", &OnErrorCallback},
        {"reconnect", &OnServerReconnectCallback},
        {"reconnecting", &OnServerReconnectingCallback},
        {"reconnect_attempt", &OnServerReconnectAttemptCallback},
        {"reconnect_failed", &OnServerReconnectFailedCallback},
    };
    auto& socket = World::Get<Channel>().socketManager;
    // `auth` gets the function itself, not its result, so the token is read from the settings when
    // the client calls it, not here.
    socket = std::make_unique<platform::SocketIoClient>(
        protocol::Settings::Current().apiUrl,
        platform::SocketIoClient::Options{.auth = AuthObject});
    for (const auto& [name, event] : lifeEvents) {
        // Captures the pointer by value: the `lifeEvents` array ends with this function, but the
        // static Event behind the pointer does not.
        socket->On(name, [event](const std::string&) { event->Raise(); });
    }
    // The server ends the channel so when the account logs out or signs in elsewhere. With nobody
    // signed in, the same refusal is only the answer to an empty token.
    socket->On("error", [](const std::string& reason) {
        // ClearPlayerAuth leaves an empty text under this key, which counts as signed out.
        const bool signedIn =
            !platform::Prefs::GetString(AuthPlayerPrefbs::kBearerTokenKey).empty();
        if (signedIn && text::Contains(text::Lower(reason), "please authenticate"))
            ServerManager::Instance->ShowLoggedOutPopup();
    });
    // Comes last, so that the handlers are in place before the first event.
    socket->Open();
}

void SocketHandler::DisconnectSocket() {
    log::Info("socket disconnected");
    // The client is closed but not destroyed, so later Emit and On calls still reach it until
    // ConnectSocket replaces it.
    if (auto* socket = Socket()) socket->Close();
}

void SocketHandler::Emit(std::string_view key, std::string_view valueList) {
    if (auto* socket = Socket()) socket->Emit(key, valueList);
}

void SocketHandler::Emit(std::string_view key, const std::vector<std::string>& valueList) {
    if (auto* socket = Socket()) socket->Emit(key, valueList);
}

void SocketHandler::On(const std::string& key, std::function<void(const std::string&)> action) {
    if (auto* socket = Socket()) socket->On(key, std::move(action));
}

}  // namespace game

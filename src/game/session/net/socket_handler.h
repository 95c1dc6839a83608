#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "game/prelude.h"

namespace game {

/// The one Socket.IO connection to the API host, over which the lobby of a paid tournament follows
/// its seats. Emit and On do nothing before the first ConnectSocket.
class SocketHandler {
public:
    // Their subscribers stay from one connection to the next.
    static inline Event<> OnServerConnectCallback;
    static inline Event<> OnServerDisconnectCallback;
    static inline Event<> OnErrorCallback;
    static inline Event<> OnServerReconnectCallback;
    static inline Event<> OnServerReconnectingCallback;
    static inline Event<> OnServerReconnectAttemptCallback;
    static inline Event<> OnServerReconnectFailedCallback;

    /// Closes any earlier connection, and opens a new one with the saved sign-in.
    static void ConnectSocket();
    static void DisconnectSocket();

    static void Emit(std::string_view key, std::string_view valueList);
    static void Emit(std::string_view key, const std::vector<std::string>& valueList);

    /// `action` gets the event's first argument, and goes with the current connection.
    static void On(const std::string& key, std::function<void(const std::string&)> action);
};

}  // namespace game

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace server {

/// The largest WebSocket message that a client may send: a room's whole table, which the game
/// sends back with each change, fits with room to spare.
inline constexpr std::size_t kMaxSocketMessageBytes = 256 << 10;

/// The far end of a WebSocket. Neither call runs the session's own code before it returns.
class SocketPeer {
public:
    virtual ~SocketPeer() = default;

    /// Queues a text. A peer that does not read what is queued gets dropped.
    virtual void Send(std::string text) = 0;

    /// Closes after what has been queued.
    virtual void Close() = 0;
};

/// What a service keeps for one WebSocket. It lives from the handshake until the line ends, for
/// whatever reason, and its peer outlives it.
class SocketSession {
public:
    virtual ~SocketSession() = default;
    virtual void OnMessage(std::string_view text) = 0;

    /// A line that has not signed in within a few seconds is closed.
    virtual bool IsSignedIn() const = 0;
};

}  // namespace server

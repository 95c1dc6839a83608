#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "server/net/http_message.h"
#include "server/net/socket_peer.h"

namespace server {

/// Accepts HTTP and WebSocket connections on one port. All handlers run on the listener's one
/// thread, so nothing behind them needs a lock.
class Listener {
public:
    /// Sends the answer to a request; later calls do nothing. Called on the listener's thread, at
    /// once or later: a connection whose answer is held waits for it, as a long poll does.
    using Respond = std::function<void(HttpResponse)>;

    struct Handlers {
        std::function<void(const HttpRequest&, Respond)> onRequest;

        /// Null closes the line.
        std::function<std::unique_ptr<SocketSession>(const std::string& target, SocketPeer&)>
            onSocket;

        /// Ten times a second.
        std::function<void()> onTick;
    };

    /// Throws std::runtime_error if the address cannot be had.
    Listener(const std::string& host, std::uint16_t port, Handlers handlers);

    /// Ends every connection and session.
    ~Listener();

    std::uint16_t Port() const;

private:
    class Loop;
    std::unique_ptr<Loop> loop;
};

}  // namespace server

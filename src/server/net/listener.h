#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "server/address_limits.h"
#include "server/net/http_message.h"
#include "server/net/socket_peer.h"

namespace server {

/// Accepts HTTP and WebSocket connections on one port. All handlers run on the listener's one
/// thread, so nothing behind them needs a lock.
class Listener {
public:
    /// The connection of a request, as long as it waits for its answer.
    class Line {
    public:
        virtual ~Line() = default;
        virtual void Answer(HttpResponse response) = 0;
        virtual void MayMakeWay(bool mayMakeWay) = 0;
    };

    /// Sends the answer to a request; later calls do nothing. Called on the listener's thread, at
    /// once or later: a connection whose answer is held waits for it, as a long poll does.
    class Respond {
    public:
        Respond() = default;
        explicit Respond(std::weak_ptr<Line> line) : line(std::move(line)) {}

        void operator()(HttpResponse response) const {
            if (const auto alive = line.lock()) alive->Answer(std::move(response));
        }

        /// While the answer is held, whether the connection may be closed at the connection limit
        /// to let a newcomer in, as an idle one is. A long poll of a session that has not signed
        /// in may: otherwise strangers' polls could keep everyone out.
        void MayMakeWay(bool mayMakeWay) const {
            if (const auto alive = line.lock()) alive->MayMakeWay(mayMakeWay);
        }

        /// False once the connection has gone, or for a Respond that was never given one.
        explicit operator bool() const { return !line.expired(); }

    private:
        std::weak_ptr<Line> line;
    };

    struct Handlers {
        std::function<void(const HttpRequest&, Respond)> onRequest;

        /// An answer turns a WebSocket away before it opens, as a request would be; none lets it
        /// open. May be left empty.
        std::function<std::optional<HttpResponse>(const std::string& target)> refuseSocket;

        /// Null closes the line. The address is the sender's, as in `HttpRequest`.
        std::function<std::unique_ptr<SocketSession>(const std::string& target,
                                                     const std::string& remoteAddress, SocketPeer&)>
            onSocket;

        /// Ten times a second.
        std::function<void()> onTick;

        /// The time that answers are dated with; the system's if left empty.
        std::function<engine::DateTime()> clock;

        /// For a WebSocket to take the message at the front of its queue, or it is ended: the
        /// server's option of that name, which says how long it is.
        std::chrono::milliseconds socketProgressTimeout{};
    };

    /// Throws std::runtime_error if the address cannot be had. The limits cap the connections
    /// of each address, and what may wait to be sent to its sockets.
    Listener(const std::string& host, std::uint16_t port, Handlers handlers,
             AddressLimits limits = AddressLimits());

    /// Ends every connection and session.
    ~Listener();

    std::uint16_t Port() const;

    /// Runs the work on the listener's thread after what is ready to run by then, so that a long
    /// piece of work, done in parts, lets the requests that came meanwhile go first.
    void Later(std::function<void()> work);

private:
    class Loop;
    std::unique_ptr<Loop> loop;
};

}  // namespace server

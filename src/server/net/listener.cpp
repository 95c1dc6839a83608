#include "server/net/listener.h"

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <list>
#include <thread>

#include "engine/core/log.h"

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using beast::error_code;
using namespace std::chrono_literals;
using Request = http::request<http::string_body>;

constexpr std::size_t kMaxConnections = 4096;
constexpr std::size_t kMaxHeaderBytes = 8 << 10;
constexpr std::size_t kMaxBodyBytes = 1 << 20;
constexpr std::size_t kMaxFrameBytes = 4 << 20;  // A long match writes its whole room table.
constexpr std::size_t kMaxQueuedBytes = 16 << 20;
constexpr std::size_t kKeptBufferBytes = 4 << 10;
constexpr auto kRequestTimeout = 30s;
/// For a connection that has not begun a request, its first or its next one.
constexpr auto kIdleTimeout = 5s;
/// An answer held for a long poll comes within a heartbeat.
constexpr auto kHeldAnswerTimeout = 60s;
constexpr auto kResponseTimeout = 10min;  // A whole bundle over a slow line.
constexpr auto kLingerTimeout = 2s;
constexpr auto kSignInTimeout = 10s;
constexpr auto kSocketIdleTimeout = 12s;  // A ping goes out after half of it.
constexpr auto kTickInterval = 100ms;
constexpr auto kAcceptRetryDelay = 50ms;
constexpr auto kShutdownGrace = 1s;

class SocketConnection;
class Connection;

/// What the connections share.
struct Hub {
    Listener::Handlers handlers;
    std::size_t connections = 0;
    /// The connections that wait for a request, or a socket that has not signed in: the one that
    /// has waited longest first. At the limit it makes way for a newcomer.
    std::list<Connection*> idle;
    /// Every socket accepted, for the end of the listener; some may have gone.
    std::vector<std::weak_ptr<SocketConnection>> sockets;
    /// Read by the listener's owner, on another thread.
    std::atomic<std::size_t> liveSockets = 0;
};

/// Counts one connection for as long as it lives, and keeps its place among the idle.
class Connection {
public:
    /// Ends the line; its pending operations come back and let go of the connection.
    virtual void Evict() = 0;

protected:
    explicit Connection(Hub& hub) : hub(hub) { ++hub.connections; }
    virtual ~Connection() {
        Busy();
        --hub.connections;
    }

    void Idle() {
        if (idlePlace == hub.idle.end()) idlePlace = hub.idle.insert(hub.idle.end(), this);
    }

    void Busy() {
        if (idlePlace != hub.idle.end()) hub.idle.erase(std::exchange(idlePlace, hub.idle.end()));
    }

    Hub& hub;

private:
    std::list<Connection*>::iterator idlePlace = hub.idle.end();
};

/// Makes room for a newcomer at the connection limit: the connection that has waited longest
/// without a request goes. False if none waits.
bool EvictOldestIdle(Hub& hub) {
    if (hub.idle.empty()) return false;
    Connection* oldest = hub.idle.front();
    oldest->Evict();
    return true;
}

class SocketConnection final : Connection,
                               public SocketPeer,
                               public std::enable_shared_from_this<SocketConnection> {
public:
    SocketConnection(Hub& hub, tcp::socket socket)
        : Connection(hub), stream(std::move(socket)), signInTimer(stream.get_executor()) {
        ++hub.liveSockets;
        Idle();  // Until it signs in.
    }

    ~SocketConnection() override {
        ended = true;
        session.reset();
        --hub.liveSockets;
    }

    /// Ends the line, so that every operation on it comes back and lets go of the connection.
    void Shut() {
        Busy();
        Drop();
        signInTimer.cancel();
    }

    void Evict() override { Shut(); }

    void Accept(const Request& request) {
        stream.set_option(
            websocket::stream_base::timeout{kSignInTimeout, kSocketIdleTimeout, true});
        stream.set_option(websocket::stream_base::decorator(
            [](websocket::response_type& reply) { reply.set(http::field::server, "orvanta"); }));
        stream.read_message_max(kMaxFrameBytes);
        stream.auto_fragment(false);
        stream.async_accept(request, [self = shared_from_this(),
                                      target = std::string(request.target())](error_code error) {
            if (!error) self->Start(target);
        });
    }

    void Send(std::string text) override {
        // Nobody owns a connection that is being torn down with the listener.
        if (ended || closing || weak_from_this().expired()) return;
        queuedBytes += text.size();
        if (queuedBytes > kMaxQueuedBytes) return Drop();
        queue.push_back(std::move(text));
        if (queue.size() == 1) WriteNext();
    }

    void Close() override {
        if (ended || closing || weak_from_this().expired()) return;
        closing = true;
        if (queue.empty()) WriteNext();
    }

private:
    void Start(const std::string& target) {
        session = hub.handlers.onSocket(target, *this);
        if (!session) Close();
        signInTimer.expires_after(kSignInTimeout);
        signInTimer.async_wait([self = shared_from_this()](error_code error) {
            if (!error && self->session && !self->session->IsSignedIn()) self->Close();
        });
        Read();
    }

    void Read() {
        stream.async_read(buffer, [self = shared_from_this()](error_code error, std::size_t) {
            if (error) return self->End();
            self->Deliver();
            self->Read();
        });
    }

    void Deliver() {
        try {
            const auto bytes = buffer.cdata();
            if (!closing)
                session->OnMessage({static_cast<const char*>(bytes.data()), bytes.size()});
            if (session && session->IsSignedIn()) Busy();
        } catch (const std::exception& error) {
            engine::log::Error("Socket message failed: {}", error.what());
            Close();
        }
        buffer.clear();
        if (buffer.capacity() > kKeptBufferBytes) buffer.shrink_to_fit();
    }

    void WriteNext() {
        if (queue.empty()) {
            if (closing) {
                stream.async_close(websocket::close_code::normal,
                                   [self = shared_from_this()](error_code) {});
            }
            return;
        }
        stream.async_write(asio::buffer(queue.front()),
                           [self = shared_from_this()](error_code error, std::size_t written) {
                               if (error) return self->Drop();
                               self->queuedBytes -= written;
                               self->queue.pop_front();
                               self->WriteNext();
                           });
    }

    /// The pending read fails next, and that ends the session.
    void Drop() {
        ended = true;
        error_code ignored;
        stream.next_layer().close(ignored);
    }

    void End() {
        Shut();
        session.reset();
    }

    websocket::stream<tcp::socket, false> stream;
    asio::steady_timer signInTimer;
    beast::flat_buffer buffer;
    std::unique_ptr<SocketSession> session;
    std::deque<std::string> queue;  ///< The first is being written.
    std::size_t queuedBytes = 0;
    bool closing = false;
    bool ended = false;
};

class HttpConnection final : Connection, public std::enable_shared_from_this<HttpConnection> {
public:
    HttpConnection(Hub& hub, tcp::socket socket) : Connection(hub), stream(std::move(socket)) {
        error_code error;
        const auto peer = stream.socket().remote_endpoint(error);
        if (!error) remoteAddress = peer.address().to_string();
    }

    /// Waits a short while for a request to begin, then gives it longer to arrive whole.
    void Read() {
        parser.emplace();
        parser->header_limit(kMaxHeaderBytes);
        parser->body_limit(kMaxBodyBytes);
        if (buffer.size() > 0) return ReadRequest();  // The next request has begun already.
        Idle();
        stream.expires_after(kIdleTimeout);
        stream.async_read_some(buffer.prepare(kKeptBufferBytes),
                               [self = shared_from_this()](error_code error, std::size_t read) {
                                   self->Busy();
                                   if (error) return;
                                   self->buffer.commit(read);
                                   self->ReadRequest();
                               });
    }

    void Evict() override {
        Busy();
        error_code ignored;
        stream.socket().close(ignored);
    }

private:
    void ReadRequest() {
        stream.expires_after(kRequestTimeout);
        http::async_read(
            stream, buffer, *parser,
            [self = shared_from_this()](error_code error, std::size_t) { self->OnRead(error); });
    }

    void OnRead(error_code error) {
        if (error == http::error::body_limit || error == http::error::header_limit) {
            return Respond(
                {.status = 413, .body = R"({"error":true,"message":"The request is too large."})"},
                false);
        }
        if (error) return;

        Request request = parser->release();
        if (websocket::is_upgrade(request)) {
            const auto socket = std::make_shared<SocketConnection>(hub, stream.release_socket());
            std::erase_if(hub.sockets, [](const auto& known) { return known.expired(); });
            hub.sockets.push_back(socket);
            return socket->Accept(request);
        }
        keepAlive = request.keep_alive();
        held.reset();
        answered = false;
        answering = true;
        hub.handlers.onRequest(
            {
                .method = std::string(request.method_string()),
                .target = std::string(request.target()),
                .host = std::string(request[http::field::host]),
                .authorization = std::string(request[http::field::authorization]),
                .version = std::string(request["Version"]),
                .remoteAddress = remoteAddress,
                .body = std::move(request.body()),
            },
            [weak = weak_from_this()](HttpResponse response) {
                if (const auto self = weak.lock()) self->Answer(std::move(response));
            });
        answering = false;
        if (held) return Respond(std::move(*held), keepAlive);
        if (!answered) AwaitAnswer();
    }

    void Answer(HttpResponse response) {
        if (std::exchange(answered, true)) return;
        held = std::move(response);
        // Called later: the wait below comes back, and writes it.
        if (!answering) stream.socket().cancel();
    }

    /// Holds the connection while its answer is due, and notices if the client goes meanwhile.
    void AwaitAnswer() {
        stream.expires_after(kHeldAnswerTimeout);
        stream.async_read_some(buffer.prepare(kKeptBufferBytes),
                               [self = shared_from_this()](error_code error, std::size_t read) {
                                   self->buffer.commit(read);
                                   if (self->held) {
                                       return self->Respond(std::move(*self->held),
                                                            self->keepAlive);
                                   }
                                   if (error || self->buffer.size() > kMaxHeaderBytes) return;
                                   self->AwaitAnswer();
                               });
    }

    void Respond(HttpResponse response, bool keepAlive) {
        held.reset();
        if (response.file.empty()) {
            return Write<http::string_body>(response, std::move(response.body), keepAlive);
        }
        http::file_body::value_type file;
        error_code error;
        file.open(response.file.c_str(), beast::file_mode::scan, error);
        if (error) return Respond({.status = 404, .contentType = "text/plain"}, keepAlive);
        Write<http::file_body>(response, std::move(file), keepAlive);
    }

    template <typename Body>
    void Write(const HttpResponse& response, typename Body::value_type body, bool keepAlive) {
        const auto message = std::make_shared<http::response<Body>>();
        message->result(response.status);
        message->set(http::field::content_type, response.contentType);
        message->keep_alive(keepAlive);
        message->body() = std::move(body);
        message->prepare_payload();
        stream.expires_after(kResponseTimeout);
        http::async_write(stream, *message,
                          [self = shared_from_this(), message](error_code error, std::size_t) {
                              if (error) return;
                              message->keep_alive() ? self->Read() : self->Linger();
                          });
    }

    /// Closing with bytes unread would reset the line, and the client could lose the answer.
    void Linger() {
        error_code ignored;
        stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
        stream.expires_after(kLingerTimeout);
        Discard();
    }

    void Discard() {
        stream.async_read_some(buffer.prepare(kKeptBufferBytes),
                               [self = shared_from_this()](error_code error, std::size_t) {
                                   if (!error) self->Discard();
                               });
    }

    beast::tcp_stream stream;
    beast::flat_buffer buffer;
    std::optional<http::request_parser<http::string_body>> parser;
    std::string remoteAddress;
    std::optional<HttpResponse> held;  ///< An answer that has come, and is to be written.
    bool keepAlive = false;
    bool answering = false;  ///< Inside the handler.
    bool answered = false;
};

}  // namespace

class Listener::Loop {
public:
    Loop(const std::string& host, std::uint16_t wantedPort, Handlers handlers)
        : hub{std::move(handlers)} {
        try {
            const auto found = tcp::resolver(context).resolve(host, std::to_string(wantedPort));
            acceptor = tcp::acceptor(context, found.begin()->endpoint());
        } catch (const boost::system::system_error& error) {
            throw std::runtime_error(fmt::format("Cannot listen on {}:{}: {}", host, wantedPort,
                                                 error.code().message()));
        }
        port = acceptor.local_endpoint().port();
        Accept();
        Tick();
        thread = std::thread([this] { Run(); });
    }

    ~Loop() {
        // A write that waits inside a socket for the socket's own reply holds its connection, and
        // would outlive a context that simply stopped: so the lines end first.
        asio::post(context, [this] {
            for (const auto& known : hub.sockets) {
                if (const auto socket = known.lock()) socket->Shut();
            }
        });
        const auto giveUp = std::chrono::steady_clock::now() + kShutdownGrace;
        while (hub.liveSockets > 0 && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(2ms);
        context.stop();
        thread.join();
    }

    std::uint16_t port = 0;

private:
    void Run() {
        while (!context.stopped()) {
            try {
                context.run();
            } catch (const std::exception& error) {
                engine::log::Error("Connection failed: {}", error.what());
            }
        }
    }

    void Accept() {
        acceptor.async_accept([this](error_code error, tcp::socket socket) {
            if (error) {
                // Out of descriptors, most likely: trying again at once would only spin.
                acceptRetry.expires_after(kAcceptRetryDelay);
                return acceptRetry.async_wait([this](error_code) { Accept(); });
            }
            Accept();
            // One client's idle connections must not keep everyone else out.
            if (hub.connections >= kMaxConnections && !EvictOldestIdle(hub)) return;
            socket.set_option(tcp::no_delay(true), error);
            std::make_shared<HttpConnection>(hub, std::move(socket))->Read();
        });
    }

    void Tick() {
        ticker.expires_after(kTickInterval);
        ticker.async_wait([this](error_code) {
            Tick();
            hub.handlers.onTick();
        });
    }

    Hub hub;  // Before the context, whose end destroys the connections.
    asio::io_context context{1};
    tcp::acceptor acceptor{context};
    asio::steady_timer acceptRetry{context};
    asio::steady_timer ticker{context};
    std::thread thread;
};

Listener::Listener(const std::string& host, std::uint16_t port, Handlers handlers)
    : loop(std::make_unique<Loop>(host, port, std::move(handlers))) {}

Listener::~Listener() = default;

std::uint16_t Listener::Port() const {
    return loop->port;
}

}  // namespace server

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
/// For a request to arrive whole, headers and body, from its first byte: the game's largest is a
/// few kilobytes. A client that sends slowly must not hold a connection for long.
constexpr auto kRequestTimeout = 5s;
/// A request that has been arriving for this long is a slow one, and makes way for a newcomer
/// before any idle connection does.
constexpr auto kSlowRequest = 1s;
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
    /// The connections that wait for a request, a socket that has not signed in, or a held answer
    /// that may make way: the one that has waited longest first. At the limit it makes way for a
    /// newcomer.
    std::list<Connection*> idle;
    /// The connections whose request is arriving, the one that began first at the front.
    std::list<Connection*> partial;
    /// Every socket accepted, for the end of the listener; some may have gone.
    std::vector<std::weak_ptr<SocketConnection>> sockets;
    /// Read by the listener's owner, on another thread.
    std::atomic<std::size_t> liveSockets = 0;
};

/// Counts one connection for as long as it lives, and keeps its place among the idle or the
/// partial requests.
class Connection {
public:
    /// Ends the line; its pending operations come back and let go of the connection.
    virtual void Evict() = 0;

    std::chrono::steady_clock::time_point PartialSince() const { return partialSince; }

protected:
    explicit Connection(Hub& hub) : hub(hub) { ++hub.connections; }
    virtual ~Connection() {
        Busy();
        --hub.connections;
    }

    void Idle() {
        if (waitsIn != &hub.idle) MoveTo(&hub.idle);
    }

    /// A request has begun to arrive.
    void Partial() {
        if (waitsIn == &hub.partial) return;
        MoveTo(&hub.partial);
        partialSince = std::chrono::steady_clock::now();
    }

    void Busy() { MoveTo(nullptr); }

    Hub& hub;

private:
    void MoveTo(std::list<Connection*>* list) {
        if (waitsIn) waitsIn->erase(place);
        waitsIn = list;
        if (list) place = list->insert(list->end(), this);
    }

    std::list<Connection*>* waitsIn = nullptr;
    std::list<Connection*>::iterator place;
    std::chrono::steady_clock::time_point partialSince;
};

/// Makes room for a newcomer at the connection limit: a request that is arriving slowly goes
/// first, the one that began first; then the connection that has waited longest without a
/// request; then any partial request. False if every connection is at work.
bool MakeWay(Hub& hub) {
    const auto now = std::chrono::steady_clock::now();
    const bool slowOne =
        !hub.partial.empty() && now - hub.partial.front()->PartialSince() >= kSlowRequest;
    if (!slowOne && !hub.idle.empty()) {
        hub.idle.front()->Evict();
        return true;
    }
    if (hub.partial.empty()) return false;
    hub.partial.front()->Evict();
    return true;
}

class SocketConnection final : Connection,
                               public SocketPeer,
                               public std::enable_shared_from_this<SocketConnection> {
public:
    SocketConnection(Hub& hub, tcp::socket socket, std::string remoteAddress)
        : Connection(hub),
          stream(std::move(socket)),
          signInTimer(stream.get_executor()),
          remoteAddress(std::move(remoteAddress)) {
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
        session = hub.handlers.onSocket(target, remoteAddress, *this);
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
    std::string remoteAddress;
    beast::flat_buffer buffer;
    std::unique_ptr<SocketSession> session;
    std::deque<std::string> queue;  ///< The first is being written.
    std::size_t queuedBytes = 0;
    bool closing = false;
    bool ended = false;
};

class HttpConnection final : Connection,
                             public Listener::Line,
                             public std::enable_shared_from_this<HttpConnection> {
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

    void Answer(HttpResponse response) override {
        if (std::exchange(answered, true)) return;
        held = std::move(response);
        // Called later: the wait below comes back, and writes it.
        if (!answering) stream.socket().cancel();
    }

    void MayMakeWay(bool may) override {
        mayMakeWay = may;
        if (!awaiting) return;
        may ? Idle() : Busy();
    }

private:
    void ReadRequest() {
        Partial();
        stream.expires_after(kRequestTimeout);
        http::async_read(
            stream, buffer, *parser,
            [self = shared_from_this()](error_code error, std::size_t) { self->OnRead(error); });
    }

    void OnRead(error_code error) {
        Busy();
        if (error == http::error::body_limit || error == http::error::header_limit) {
            return Respond(
                {.status = 413, .body = R"({"error":true,"message":"The request is too large."})"},
                false);
        }
        if (error) return;

        Request request = parser->release();
        if (websocket::is_upgrade(request)) {
            if (hub.handlers.refuseSocket) {
                if (auto refusal = hub.handlers.refuseSocket(std::string(request.target())))
                    return Respond(std::move(*refusal), false);
            }
            const auto socket =
                std::make_shared<SocketConnection>(hub, stream.release_socket(), remoteAddress);
            std::erase_if(hub.sockets, [](const auto& known) { return known.expired(); });
            hub.sockets.push_back(socket);
            return socket->Accept(request);
        }
        keepAlive = request.keep_alive();
        held.reset();
        answered = false;
        mayMakeWay = false;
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
            Listener::Respond(std::weak_ptr<Listener::Line>(weak_from_this())));
        answering = false;
        if (held) return Respond(std::move(*held), keepAlive);
        if (!answered) AwaitAnswer();
    }

    /// Holds the connection while its answer is due, and notices if the client goes meanwhile.
    void AwaitAnswer() {
        awaiting = true;
        if (mayMakeWay) Idle();
        stream.expires_after(kHeldAnswerTimeout);
        stream.async_read_some(buffer.prepare(kKeptBufferBytes),
                               [self = shared_from_this()](error_code error, std::size_t read) {
                                   self->awaiting = false;
                                   self->Busy();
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
    bool awaiting = false;  ///< For a held answer.
    bool mayMakeWay = false;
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
            if (hub.connections >= kMaxConnections && !MakeWay(hub)) return;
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

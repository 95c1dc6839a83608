#include "server/net/listener.h"

#include <malloc.h>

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
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/text.h"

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
constexpr std::size_t kKeptBufferBytes = 4 << 10;
/// A WebSocket message in, and what may wait to be sent to one line: a room's whole table comes
/// and goes as one message, a few of them at once.
constexpr std::size_t kMaxFrameBytes = kMaxSocketMessageBytes;
constexpr std::size_t kMaxQueuedBytes = 4 * kMaxSocketMessageBytes;
/// What the system holds of a line's answer or a WebSocket's queue: it doubles this for its own
/// bookkeeping.
constexpr int kSocketSendBuffer = 64 << 10;
/// What may wait to be sent to all lines together.
constexpr std::size_t kMaxQueuedInAll = 256 << 20;
/// Freed memory goes back to the system once this much more has been let go since the last
/// time: a burst of large messages would otherwise leave the process holding it for good.
constexpr std::size_t kReleaseStep = 16 << 20;
/// For a request to arrive whole, headers and body, from its first byte: the game's largest is a
/// few kilobytes. A client that sends slowly must not hold a connection for long.
constexpr auto kRequestTimeout = 5s;
/// A request that has been arriving for this long is a slow one, and makes way for a newcomer
/// before any idle connection does.
constexpr auto kSlowRequest = 1s;
/// For a connection that has not begun a request, its first or its next one.
constexpr auto kIdleTimeout = 5s;
/// An answer whose bytes have not moved for this long has stalled, and makes way for a newcomer
/// as a slow request does.
constexpr auto kStalledAnswer = 1s;
/// For some bytes of an answer to move: a reader that does not read must not hold its
/// connection. A whole bundle may take as long as the line needs.
constexpr auto kAnswerProgressTimeout = 5s;
/// An answer held for a long poll comes within a heartbeat.
constexpr auto kHeldAnswerTimeout = 60s;
constexpr auto kLingerTimeout = 2s;
/// Told to a client on a line that stays open: a second under the time that the server waits
/// for its next request, so that a client which heeds it never sends one as the line closes.
constexpr const char* kKeepAliveHint = "timeout=4";
constexpr auto kSignInTimeout = 10s;
constexpr auto kSocketIdleTimeout = 12s;  // A ping goes out after half of it.
constexpr auto kTickInterval = 100ms;
constexpr auto kAcceptRetryDelay = 50ms;
constexpr auto kShutdownGrace = 1s;
/// Told to a client that waits to be asked for its body before it sends it.
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr std::string_view kUnreadable =
    R"({"error":true,"message":"The request could not be read."})";

/// A request that breaks the rules of HTTP, as opposed to one cut short or too large.
bool IsMalformed(error_code error) {
    using enum http::error;
    constexpr http::error kMalformed[] = {
        bad_line_ending, bad_method,          bad_target,         bad_version,
        bad_field,       bad_value,           bad_content_length, bad_transfer_encoding,
        bad_chunk,       bad_chunk_extension, bad_obs_fold,       multiple_content_length};
    return std::ranges::any_of(kMalformed, [&](http::error kind) { return error == kind; });
}

/// The time of an answer, as its Date header gives it.
std::string HttpDate(engine::DateTime time) {
    return time.Format("ddd, dd MMM yyyy HH:mm:ss 'GMT'");
}

/// The bytes that a client may send before a request line: empty lines, each ended by a line
/// feed with or without a carriage return before it. A carriage return at the end may begin one.
std::size_t EmptyLinesAtFront(std::string_view bytes) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        if (bytes[at] == '\n') {
            ++at;
        } else if (bytes.substr(at, 2) == "\r\n") {
            at += 2;
        } else {
            break;
        }
    }
    return at;
}

/// A target in the absolute form that proxies send becomes the path that it names, and the
/// address's authority stands for the Host header, as a target in that form must. Anything else
/// is left as it is.
void TakeAbsoluteTarget(Request& request) {
    const std::string target(request.target());
    const std::size_t schemeEnd = target.find("://");
    if (schemeEnd == std::string::npos) return;
    const std::string scheme = engine::text::Lower(target.substr(0, schemeEnd));
    if (scheme != "http" && scheme != "https") return;
    const std::size_t authorityAt = schemeEnd + 3;
    const std::size_t pathAt = std::min(target.find_first_of("/?", authorityAt), target.size());
    if (pathAt == authorityAt) return;
    std::string path = target.substr(pathAt);
    if (!path.starts_with('/')) path.insert(0, "/");
    request.set(http::field::host, target.substr(authorityAt, pathAt - authorityAt));
    request.target(path);
}

class SocketConnection;
class Connection;

using SteadyClock = std::chrono::steady_clock;

/// What the connections share.
struct Hub {
    Listener::Handlers handlers;
    /// For the Date of each answer.
    std::function<engine::DateTime()> clock;
    AddressLimits limits;
    std::size_t connections = 0;
    /// Open connections by the key of the sender's address.
    std::unordered_map<std::string, std::size_t> byAddress;
    /// The connections that wait for a request, a socket that has not signed in, or a held answer
    /// that may make way: the one that has waited longest first. At the limit it makes way for a
    /// newcomer.
    std::list<Connection*> idle;
    /// The connections whose request is arriving, the one that began first at the front.
    std::list<Connection*> partial;
    /// The connections whose answer is being written, the one whose bytes moved least recently
    /// at the front.
    std::list<Connection*> answering;
    /// Every socket accepted, for the end of the listener; some may have gone.
    std::vector<std::weak_ptr<SocketConnection>> sockets;
    /// Bytes queued to the sockets, in all and by the key of the sender's address.
    std::size_t queuedBytes = 0;
    std::unordered_map<std::string, std::size_t> queuedByAddress;
    /// Let go of since memory was last handed back to the system.
    std::size_t releasedBytes = 0;
    /// Read by the listener's owner, on another thread.
    std::atomic<std::size_t> liveSockets = 0;

    /// Hands freed memory back to the system once enough has been let go.
    void Released(std::size_t bytes) {
        releasedBytes += bytes;
        if (releasedBytes < kReleaseStep) return;
        releasedBytes = 0;
        malloc_trim(0);
    }
};

/// Counts one connection for as long as it lives, by its sender's address too, and keeps its
/// place among the idle, the partial requests or the answers being written.
class Connection {
public:
    /// Ends the line; its pending operations come back and let go of the connection.
    virtual void Evict() = 0;

    SteadyClock::time_point PartialSince() const { return partialSince; }
    SteadyClock::time_point MovedAt() const { return movedAt; }

protected:
    Connection(Hub& hub, std::string address)
        : hub(hub),
          remoteAddress(std::move(address)),
          addressKey(AddressLimits::KeyOf(remoteAddress)) {
        ++hub.connections;
        ++hub.byAddress[addressKey];
    }
    virtual ~Connection() {
        Busy();
        --hub.connections;
        if (--hub.byAddress[addressKey] == 0) hub.byAddress.erase(addressKey);
    }

    void Idle() {
        if (waitsIn != &hub.idle) MoveTo(&hub.idle);
    }

    /// A request has begun to arrive.
    void Partial() {
        if (waitsIn == &hub.partial) return;
        MoveTo(&hub.partial);
        partialSince = SteadyClock::now();
    }

    /// Bytes of an answer have moved, or are about to.
    void Moved() {
        MoveTo(&hub.answering);
        movedAt = SteadyClock::now();
    }

    void Busy() { MoveTo(nullptr); }

    Hub& hub;
    const std::string remoteAddress;  ///< The sender's IP address, as text.
    const std::string addressKey;     ///< What the caps on one address count it as.

private:
    void MoveTo(std::list<Connection*>* list) {
        if (waitsIn) waitsIn->erase(place);
        waitsIn = list;
        if (list) place = list->insert(list->end(), this);
    }

    std::list<Connection*>* waitsIn = nullptr;
    std::list<Connection*>::iterator place;
    SteadyClock::time_point partialSince, movedAt;
};

/// Makes room for a newcomer at the connection limit. A request that is arriving slowly or an
/// answer whose bytes have stopped goes first, whichever has been so the longer; then the
/// connection that has waited longest without a request; then any partial request. False if
/// every connection is at work.
bool MakeWay(Hub& hub) {
    const auto now = SteadyClock::now();
    Connection* slowest = nullptr;
    SteadyClock::duration slowFor{};
    if (!hub.partial.empty() && now - hub.partial.front()->PartialSince() >= kSlowRequest) {
        slowest = hub.partial.front();
        slowFor = now - slowest->PartialSince();
    }
    if (!hub.answering.empty() && now - hub.answering.front()->MovedAt() >= kStalledAnswer &&
        now - hub.answering.front()->MovedAt() > slowFor) {
        slowest = hub.answering.front();
    }
    if (!slowest && !hub.idle.empty()) slowest = hub.idle.front();
    if (!slowest && !hub.partial.empty()) slowest = hub.partial.front();
    if (!slowest) return false;
    slowest->Evict();
    return true;
}

class SocketConnection final : Connection,
                               public SocketPeer,
                               public std::enable_shared_from_this<SocketConnection> {
public:
    SocketConnection(Hub& hub, tcp::socket socket, std::string remoteAddress)
        : Connection(hub, std::move(remoteAddress)),
          stream(std::move(socket)),
          signInTimer(stream.get_executor()),
          progressTimer(stream.get_executor()) {
        ++hub.liveSockets;
        Idle();  // Until it signs in.
    }

    ~SocketConnection() override {
        ended = true;
        session.reset();
        Unqueue(queuedBytes);
        --hub.liveSockets;
    }

    /// Ends the line, so that every operation on it comes back and lets go of the connection.
    void Shut() {
        Busy();
        Drop();
        signInTimer.cancel();
    }

    void Evict() override { Shut(); }

    std::size_t QueuedBytes() const { return ended ? 0 : queuedBytes; }
    const std::string& AddressKey() const { return addressKey; }

    void Accept(const Request& request) {
        stream.set_option(
            websocket::stream_base::timeout{kSignInTimeout, kSocketIdleTimeout, true});
        stream.set_option(
            websocket::stream_base::decorator([&hub = hub](websocket::response_type& reply) {
                reply.set(http::field::server, "orvanta");
                reply.set(http::field::date, HttpDate(hub.clock()));
            }));
        stream.read_message_max(kMaxFrameBytes);
        stream.auto_fragment(false);
        stream.async_accept(request, [self = shared_from_this(),
                                      target = std::string(request.target())](error_code error) {
            if (!error) self->Start(target);
        });
    }

    void Send(std::string text) override;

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
        if (const std::size_t held = buffer.capacity(); held > kKeptBufferBytes) {
            buffer.shrink_to_fit();
            hub.Released(held);
        }
    }

    void WriteNext() {
        if (queue.empty()) {
            progressTimer.cancel();
            if (closing) {
                stream.async_close(websocket::close_code::normal,
                                   [self = shared_from_this()](error_code) {});
            }
            return;
        }
        // A peer that stops taking what it is sent is ended, however little it has queued.
        // The wait may have run out just as the write came back: it counts only for its own.
        progressTimer.expires_after(hub.handlers.socketProgressTimeout);
        progressTimer.async_wait([self = weak_from_this(), write = ++writes](error_code error) {
            const auto alive = self.lock();
            if (alive && !error && alive->writing && alive->writes == write) alive->Drop();
        });
        writing = true;
        stream.async_write(asio::buffer(queue.front()),
                           [self = shared_from_this()](error_code error, std::size_t) {
                               self->writing = false;
                               self->Unqueue(self->queue.front().size());
                               self->queue.pop_front();
                               if (error || self->ended) return self->Drop();
                               self->WriteNext();
                           });
    }

    /// The pending read fails next, and that ends the session. What is queued is let go of, but
    /// for the message that is being written.
    void Drop() {
        ended = true;
        progressTimer.cancel();
        error_code ignored;
        stream.next_layer().close(ignored);
        const std::size_t kept = writing ? 1 : 0;
        std::size_t dropped = 0;
        while (queue.size() > kept) {
            dropped += queue.back().size();
            queue.pop_back();
        }
        Unqueue(dropped);
    }

    void Unqueue(std::size_t bytes) {
        if (bytes == 0) return;
        queuedBytes -= bytes;
        hub.queuedBytes -= bytes;
        if (auto held = hub.queuedByAddress.find(addressKey);
            held != hub.queuedByAddress.end() && (held->second -= bytes) == 0) {
            hub.queuedByAddress.erase(held);
        }
        hub.Released(bytes);
    }

    void End() {
        Shut();
        session.reset();
    }

    websocket::stream<tcp::socket, false> stream;
    asio::steady_timer signInTimer;
    asio::steady_timer progressTimer;  ///< For the message at the front of the queue.
    beast::flat_buffer buffer;
    std::unique_ptr<SocketSession> session;
    std::deque<std::string> queue;  ///< The first is being written.
    std::size_t queuedBytes = 0;
    std::uint64_t writes = 0;  ///< Begun, for the wait of each.
    bool writing = false;
    bool closing = false;
    bool ended = false;
};

/// Ends the socket of those that this predicate takes which has the most queued. A line that does
/// not read is the one whose queue has grown.
template <typename Takes>
void DropFullest(Hub& hub, Takes takes) {
    std::shared_ptr<SocketConnection> fullest;
    for (const auto& known : hub.sockets) {
        const auto socket = known.lock();
        if (socket && takes(*socket) &&
            (!fullest || socket->QueuedBytes() > fullest->QueuedBytes())) {
            fullest = socket;
        }
    }
    if (fullest) fullest->Shut();
}

/// Each line, each address and the server in all may have only so much waiting to be sent: a
/// client that does not read would otherwise make the server hold whatever its rooms send it.
void SocketConnection::Send(std::string text) {
    // Nobody owns a connection that is being torn down with the listener.
    if (ended || closing || weak_from_this().expired()) return;
    const std::size_t bytes = text.size();
    queuedBytes += bytes;
    hub.queuedBytes += bytes;
    const std::size_t fromAddress = hub.queuedByAddress[addressKey] += bytes;
    queue.push_back(std::move(text));
    if (queuedBytes > kMaxQueuedBytes) return Drop();
    if (fromAddress > hub.limits.For(addressKey).queuedBytes) {
        DropFullest(
            hub, [&](const SocketConnection& socket) { return socket.AddressKey() == addressKey; });
    }
    if (hub.queuedBytes > kMaxQueuedInAll) DropFullest(hub, [](const auto&) { return true; });
    if (!ended && queue.size() == 1) WriteNext();
}

class HttpConnection final : Connection,
                             public Listener::Line,
                             public std::enable_shared_from_this<HttpConnection> {
public:
    HttpConnection(Hub& hub, tcp::socket socket, std::string remoteAddress)
        : Connection(hub, std::move(remoteAddress)), stream(std::move(socket)) {}

    /// Waits a short while for a request to begin, then gives it longer to arrive whole.
    void Read() {
        headOnly = false;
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
        SkipEmptyLines();
    }

    /// A client may end a body with a line break that its length does not count, and the next
    /// request then begins with an empty line. They count towards the request's own time.
    void SkipEmptyLines() {
        const auto bytes = buffer.cdata();
        const std::string_view front(static_cast<const char*>(bytes.data()), bytes.size());
        const std::size_t empty = EmptyLinesAtFront(front);
        const bool begun = front.size() > empty && front.substr(empty) != "\r";
        buffer.consume(empty);
        if (begun) {
            return http::async_read_header(
                stream, buffer, *parser,
                [self = shared_from_this()](error_code error, std::size_t) {
                    self->OnHeader(error);
                });
        }
        stream.async_read_some(buffer.prepare(kKeptBufferBytes),
                               [self = shared_from_this()](error_code error, std::size_t read) {
                                   if (error) return self->Busy();
                                   self->buffer.commit(read);
                                   self->SkipEmptyLines();
                               });
    }

    /// Refuses what the header alone rules out, before its body is sent; asks a client that
    /// waits to be asked for its body.
    void OnHeader(error_code error) {
        if (error) return OnRead(error);
        const auto& header = parser->get();
        // Two Host headers name two servers, of which a proxy in front may have chosen the other.
        if (header.count(http::field::host) > 1) return OnRead(http::error::bad_value);
        // A body is framed by its transfer codings only when chunked is the last of them. Under
        // any other, the parser would read it as empty and take its bytes for the next request.
        if (header.count(http::field::transfer_encoding) > 0 && !parser->chunked())
            return OnRead(http::error::bad_transfer_encoding);
        const bool asks = beast::iequals(header[http::field::expect], "100-continue") &&
                          header.version() >= 11 && !parser->is_done();
        const auto readBody = [self = shared_from_this()] {
            http::async_read(self->stream, self->buffer, *self->parser,
                             [self](error_code error, std::size_t) { self->OnRead(error); });
        };
        if (!asks) return readBody();
        asio::async_write(stream, asio::buffer(kContinue),
                          [self = shared_from_this(), readBody](error_code error, std::size_t) {
                              if (error) return self->Busy();
                              readBody();
                          });
    }

    void OnRead(error_code error) {
        Busy();
        if (error == http::error::body_limit || error == http::error::header_limit) {
            return Respond(
                {.status = 413, .body = R"({"error":true,"message":"The request is too large."})"},
                false);
        }
        // A request whose framing cannot be read, such as one with an invalid length, is told so
        // before the line closes: nothing after it on the line can be trusted.
        if (IsMalformed(error))
            return Respond({.status = 400, .body = std::string(kUnreadable)}, false);
        if (error) return;

        Request request = parser->release();
        TakeAbsoluteTarget(request);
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
        // Answered as a GET, and written without the body that the GET's answer has.
        headOnly = request.method() == http::verb::head;
        held.reset();
        answered = false;
        mayMakeWay = false;
        answering = true;
        hub.handlers.onRequest(
            {
                .method = headOnly ? "GET" : std::string(request.method_string()),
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

    /// An answer and where its writing has got to.
    template <typename Body>
    struct Outgoing {
        http::response<Body> message;
        /// Made once the message is whole: it begins to read the body at once.
        std::optional<http::response_serializer<Body>> serializer;
    };

    template <typename Body>
    void Write(const HttpResponse& response, typename Body::value_type body, bool keepAlive) {
        const auto outgoing = std::make_shared<Outgoing<Body>>();
        http::response<Body>& message = outgoing->message;
        message.result(response.status);
        message.set(http::field::date, HttpDate(hub.clock()));
        message.set(http::field::content_type, response.contentType);
        if (!response.challenge.empty())
            message.set(http::field::www_authenticate, response.challenge);
        message.keep_alive(keepAlive);
        if (keepAlive) message.set(http::field::keep_alive, kKeepAliveHint);
        message.body() = std::move(body);
        message.prepare_payload();
        outgoing->serializer.emplace(message);
        // The header alone, with the length of the body that is left out.
        outgoing->serializer->split(headOnly);
        WriteSome(outgoing);
    }

    /// A piece at a time, so that an answer whose bytes stop moving is noticed, however long the
    /// whole may take.
    template <typename Body>
    void WriteSome(std::shared_ptr<Outgoing<Body>> outgoing) {
        Moved();
        stream.expires_after(kAnswerProgressTimeout);
        auto& serializer = *outgoing->serializer;
        http::async_write_some(
            stream, serializer,
            [self = shared_from_this(), outgoing = std::move(outgoing)](error_code error,
                                                                        std::size_t) {
                if (error) return self->Busy();
                auto& serializer = *outgoing->serializer;
                if (!(self->headOnly ? serializer.is_header_done() : serializer.is_done()))
                    return self->WriteSome(outgoing);
                self->Busy();
                outgoing->message.keep_alive() ? self->Read() : self->Linger();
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
    std::optional<HttpResponse> held;  ///< An answer that has come, and is to be written.
    bool keepAlive = false;
    bool headOnly = false;   ///< The request is a HEAD.
    bool answering = false;  ///< Inside the handler.
    bool answered = false;
    bool awaiting = false;  ///< For a held answer.
    bool mayMakeWay = false;
};

}  // namespace

class Listener::Loop {
public:
    Loop(const std::string& host, std::uint16_t wantedPort, Handlers handlers, AddressLimits limits)
        : hub{.handlers = std::move(handlers), .limits = limits} {
        hub.clock = hub.handlers.clock ? hub.handlers.clock : engine::DateTime::SystemNow;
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

    void Later(std::function<void()> work) { asio::post(context, std::move(work)); }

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
            const auto peer = socket.remote_endpoint(error);
            if (error) return;
            std::string address = peer.address().to_string();
            // One address may hold only its share, however its connections wait; at the limit,
            // one client's idle or stalled connections must not keep everyone else out.
            const auto held = hub.byAddress.find(AddressLimits::KeyOf(address));
            if (held != hub.byAddress.end() &&
                held->second >= hub.limits.For(address).connections) {
                return;
            }
            if (hub.connections >= kMaxConnections && !MakeWay(hub)) return;
            socket.set_option(tcp::no_delay(true), error);
            // The system would otherwise grow the buffer to megabytes for a peer that does not
            // read, out of sight of the server's own limits: a stalled answer, or a WebSocket's
            // queue. A game's messages need far less, and a bundle comes as quickly on loopback.
            socket.set_option(asio::socket_base::send_buffer_size(kSocketSendBuffer), error);
            std::make_shared<HttpConnection>(hub, std::move(socket), std::move(address))->Read();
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

Listener::Listener(const std::string& host, std::uint16_t port, Handlers handlers,
                   AddressLimits limits)
    : loop(std::make_unique<Loop>(host, port, std::move(handlers), limits)) {}

Listener::~Listener() = default;

std::uint16_t Listener::Port() const {
    return loop->port;
}

void Listener::Later(std::function<void()> work) {
    loop->Later(std::move(work));
}

}  // namespace server

/*
 * Runs a WebSocket connection inside its owner's calls: handlers run only while Send, Close or
 * Poll polls the io_context. A StreamLine resolves, connects, encrypts if the address is secure
 * and upgrades, each handler starting the next step; after that one read is kept waiting while
 * Flush works through the outbox. Failures meet in End, which queues the Closed event and drops
 * the transport. Events gather in the line until Poll takes them.
 */
#include "platform/web_socket/web_socket.h"

#include <deque>
#include <utility>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>

#include "protocol/url.h"

namespace platform {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;
using Kind = WebSocket::Event::Kind;

/// The state that plain and encrypted lines share. On its own it is a line that never opened.
class WebSocket::Line {
public:
    virtual ~Line() = default;

    void Send(std::string text) {
        if (ended || closing) return;
        outbox.push_back(std::move(text));
        Flush();
        Run();
    }

    void Close() {
        if (ended || closing) return;
        closing = true;
        // Before the upgrade there is nobody to say goodbye to, so the line ends at once and texts
        // still held back are never sent.
        if (!open) return End({});
        Flush();
        Run();
    }

    std::vector<Event> Poll() {
        Run();
        return std::exchange(events, {});
    }

    bool IsOpen() const { return open && !closing; }

    void End(std::string reason) {
        // Several handlers can report the same broken line; only the first call gets past here,
        // which keeps Closed single and its reason the first one.
        if (std::exchange(ended, true)) return;
        open = false;
        events.push_back({Kind::Closed, std::move(reason)});
        Drop();
    }

protected:
    virtual void Flush() {}
    virtual void Drop() {}

    /// Whether the step that gave `error` is the line's last.
    bool Failed(beast::error_code error) {
        if (error) End(closing || error == beast::websocket::error::closed ? "" : error.message());
        // Not merely whether there was an error: a handler that succeeded after the line had ended
        // must stop too.
        return ended;
    }

    // Being in the base, it is destroyed after the resolver and the stream of StreamLine, which
    // use it.
    asio::io_context io{1};
    std::deque<std::string> outbox;
    std::vector<Event> events;
    bool open = false;
    bool closing = false;

private:
    void Run() {
        if (ended) return;
        // A context that ran out of work stays stopped, and poll would then run nothing until it
        // is restarted.
        io.restart();
        io.poll();
    }

    bool ended = false;
};

namespace {

// 4 MiB, or 4,194,304 bytes. A longer message fails the read and so ends the line.
constexpr std::size_t kLongestMessage = 4 << 20;

using TlsStream = beast::ssl_stream<beast::tcp_stream>;

asio::ssl::context& VerifyingContext() {
    static asio::ssl::context context = [] {
        asio::ssl::context fresh(asio::ssl::context::tls_client);
        fresh.set_default_verify_paths();
        fresh.set_verify_mode(asio::ssl::verify_peer);
        return fresh;
    }();
    return context;
}

// One connection over TCP, with TLS or without by its Transport. The handlers hold `this`, so a
// line must stay at its address while it lives.
template <class Transport>
class StreamLine final : public WebSocket::Line {
public:
    template <class... Tls>
    StreamLine(protocol::Url address, std::chrono::milliseconds timeout, Tls&... tls)
        : url(std::move(address)), resolver(io), stream(io, tls...) {
        stream.read_message_max(kLongestMessage);
        // The handshake limit covers the upgrade. With no idle limit, a line on which nobody
        // speaks stays open.
        stream.set_option(beast::websocket::stream_base::timeout{
            .handshake_timeout = timeout, .idle_timeout = beast::websocket::stream_base::none()});
        resolver.async_resolve(
            url.host, url.port,
            [this, timeout](beast::error_code error, const tcp::resolver::results_type& addresses) {
                if (!Failed(error)) Connect(addresses, timeout);
            });
    }

private:
    beast::tcp_stream& Tcp() { return beast::get_lowest_layer(stream); }

    void Connect(const tcp::resolver::results_type& addresses, std::chrono::milliseconds timeout) {
        // The deadline is not renewed for the TLS handshake: of 20 seconds, a connect that took 15
        // leaves 5.
        Tcp().expires_after(timeout);
        Tcp().async_connect(addresses, [this](beast::error_code error, const tcp::endpoint&) {
            if (Failed(error)) return;
            Tcp().socket().set_option(tcp::no_delay(true), error);
            Secure();
        });
    }

    void Secure() {
        if constexpr (std::is_same_v<Transport, TlsStream>) {
            TlsStream& tls = stream.next_layer();
            // Names the host before the handshake, so that a server with several hosts can choose
            // its certificate. The callback below then checks that the certificate is for this
            // host, which verify_peer alone does not.
            SSL_set_tlsext_host_name(tls.native_handle(), url.host.c_str());
            tls.set_verify_callback(asio::ssl::host_name_verification(url.host));
            tls.async_handshake(asio::ssl::stream_base::client, [this](beast::error_code error) {
                if (!Failed(error)) Upgrade();
            });
        } else {
            Upgrade();
        }
    }

    void Upgrade() {
        // The WebSocket stream keeps its own time from here on; the connect deadline would
        // otherwise cut off later reads and writes.
        Tcp().expires_never();
        const bool isIpv6 = url.host.find(':') != std::string::npos;
        // An IPv6 address goes in brackets, to keep its colons apart from the port's: "::1" and
        // "8080" give "[::1]:8080".
        const std::string host = (isIpv6 ? '[' + url.host + ']' : url.host) + ':' + url.port;
        stream.async_handshake(host, url.target, [this](beast::error_code error) {
            if (Failed(error)) return;
            open = true;
            events.push_back({Kind::Opened});
            Read();
            Flush();
        });
    }

    void Read() {
        stream.async_read(inbox, [this](beast::error_code error, std::size_t) {
            if (Failed(error)) return;
            events.push_back({Kind::Message, beast::buffers_to_string(inbox.data())});
            // A read appends to the buffer, so without this the next message would begin with this
            // one.
            inbox.clear();
            Read();
        });
    }

    void Flush() override {
        // The stream allows one write at a time. The text being written stays at the front of the
        // outbox until its handler runs, since the write uses its bytes in place; texts added
        // behind it don't move it.
        if (!open || writing) return;
        if (!outbox.empty()) {
            writing = true;
            stream.async_write(asio::buffer(outbox.front()),
                               [this](beast::error_code error, std::size_t) {
                                   if (Failed(error)) return;
                                   writing = false;
                                   outbox.pop_front();
                                   Flush();
                               });
        } else if (closing) {
            // Reached only once the outbox is empty: with two texts waiting, both are written
            // before the goodbye. The flag stays set, as nothing may follow.
            writing = true;
            stream.async_close(beast::websocket::close_code::normal,
                               [this](beast::error_code) { End({}); });
        }
    }

    void Drop() override {
        resolver.cancel();
        Tcp().close();
    }

    protocol::Url url;
    tcp::resolver resolver;
    beast::websocket::stream<Transport, /*deflateSupported=*/false> stream;
    beast::flat_buffer inbox;
    bool writing = false;
};

}  // namespace

WebSocket::WebSocket(const std::string& url, std::chrono::milliseconds connectTimeout) {
    const auto address = protocol::Url::Parse(url);
    if (!address) {
        // A bare line carries the Closed event until the first Poll, so the owner learns of a bad
        // address as of any other failure.
        line = std::make_unique<Line>();
        line->End("not a WebSocket address");
    } else if (address->secure) {
        line =
            std::make_unique<StreamLine<TlsStream>>(*address, connectTimeout, VerifyingContext());
    } else {
        line = std::make_unique<StreamLine<beast::tcp_stream>>(*address, connectTimeout);
    }
}

WebSocket::~WebSocket() = default;

void WebSocket::Send(std::string text) {
    line->Send(std::move(text));
}

void WebSocket::Close() {
    line->Close();
}

std::vector<WebSocket::Event> WebSocket::Poll() {
    return line->Poll();
}

bool WebSocket::IsOpen() const {
    return line->IsOpen();
}

}  // namespace platform

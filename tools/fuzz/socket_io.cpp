// Socket.IO frames, one to a line, as the server and as the client read them.

#include "backend.h"
#include "engine/core/text.h"
#include "fuzzer.h"
#include "platform/socket_io/socket_io_client.h"
#include "platform/web_socket/web_socket.h"
#include "recording_peer.h"
#include "server/socket_io/pass_channel.h"

namespace {

std::vector<platform::WebSocket::Event> arriving;

// The backend is kept from one input to the next, while the channel and both its connections are
// new each time.
void TryServer(const std::vector<std::string>& frames) {
    static fuzz::Backend backend;
    server::PassChannel channel(backend.api, fuzz::Backend::kToken);
    fuzz::RecordingPeer strangersLine, membersLine;
    const std::string target = "/socket.io/?EIO=4&transport=websocket";
    const auto stranger = channel.Connect(target, "127.0.0.1", strangersLine);
    const auto member = channel.Connect(target, "127.0.0.1", membersLine);
    member->OnMessage(fmt::format(R"(40{{"token":"{}"}})", fuzz::Backend::SealedToken()));
    fuzz::Expect(member->IsSignedIn(), "a token signs in");
    for (const std::string& frame : frames) {
        stranger->OnMessage(frame);
        // Only the member's copy has placeholders such as $pot filled in; the stranger gets the
        // line as it is.
        member->OnMessage(backend.WithIds(frame));
    }
    channel.AnnounceSale(backend.WithIds("$pot"), backend.WithIds("$user"));
    fuzz::Expect(!stranger->IsSignedIn(), "nothing else signs in");
}

void TryClient(const std::vector<std::string>& frames) {
    platform::SocketIoClient client("http://localhost", {.reconnectionDelay = {}});
    // Answering each message takes the client through its sending side too; what it sends is
    // dropped by `WebSocket::Send`.
    client.On("message", [&](const std::string& text) { client.Emit("echo", text); });
    client.Open();
    for (const std::string& frame : frames) {
        arriving = {{platform::WebSocket::Event::Kind::Message, frame}};
        client.Pump();
    }
    // A frame that the client didn't poll must not reach the next input's client.
    arriving.clear();
}

}  // namespace

// The client's line, which here leads to the input and not to a network.
namespace platform {

class WebSocket::Line {};

WebSocket::WebSocket(const std::string&, std::chrono::milliseconds) {}
WebSocket::~WebSocket() = default;
void WebSocket::Send(std::string) {}
void WebSocket::Close() {}
// The exchange leaves the list empty, so a second poll within one `Pump` doesn't see the same
// frame again.
std::vector<WebSocket::Event> WebSocket::Poll() {
    return std::exchange(arriving, {});
}

}  // namespace platform

std::vector<std::string> fuzz::Examples() {
    // In 427 the 4 is an Engine.IO message, the 2 a Socket.IO event and the 7 the id to
    // acknowledge. The last example is the client's side: open, connect, ping, event, close,
    // connect error and disconnect.
    return {R"(40{"token":"00qpxogxvlx00"})", "3\n42[\"tPaid\",[\"$user\",\"$pot\"]]",
            R"(427["potRoom","{\"potId\":\"$pot\"}"])",
            "0{\"pingInterval\":25000,\"pingTimeout\":20000}\n40{}\n2\n42[\"message\",{}]\n1\n44{}"
            "\n41"};
}

void fuzz::Try(std::string_view input) {
    const std::vector<std::string> frames = engine::text::Split(input, "\n");
    TryServer(frames);
    TryClient(frames);
}

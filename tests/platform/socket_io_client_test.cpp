/*
 * Checks which events the Socket.IO client raises, and in what order, when it connects, loses its
 * line, tries again or gives up. Listener subscribes to the events, opens the client, and pumps it
 * until a wanted event is heard. One test uses a server that speaks plain HTTP, where no WebSocket
 * can be opened. The longest one talks to a real peer whose address comes from the environment,
 * and stays out of ordinary test runs.
 */
#include "platform/socket_io/socket_io_client.h"

#include "support/fake_http_server.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// A client in a hurry, and the names of the events that it has raised.
struct Listener {
    // The handlers are in place before `Open`, so no event is missed. They hold `this`, so a
    // Listener must stay where it was built. The token goes into the JSON text unescaped and must
    // need no escaping.
    Listener(const std::string& url, const std::string& token, int attempts = 100)
        : client(url, {.auth = [token] { return R"({"token":")" + token + "\"}"; },
                       .reconnectionAttempts = attempts,
                       .reconnectionDelay = 5ms}) {
        for (const char* event : {"connect", "disconnect", "error", "reconnect", "reconnecting",
                                  "reconnect_attempt", "reconnect_failed", "echo", "pinged"}) {
            client.On(event, [this, event](const std::string& text) {
                heard.push_back(event);
                last[event] = text;
            });
        }
        client.Open();
    }

    /// The events up to and with the next one of that name.
    std::vector<std::string> Until(const std::string& event) {
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (std::ranges::count(heard, event) == 0 &&
               std::chrono::steady_clock::now() < deadline) {
            client.Pump();
            std::this_thread::yield();
        }
        return std::exchange(heard, {});
    }

    SocketIoClient client;
    std::vector<std::string> heard;
    std::map<std::string, std::string> last;
};

TEST(SocketIoClient, GivesUpAfterItsAttemptsOnAServerThatSpeaksNoWebSocket) {
    FakeHttpServer server;
    // One attempt is allowed: the first error is from opening, the second from that attempt, and
    // then the client gives up.
    Listener listener(server.Url(), "", 1);
    EXPECT_THAT(
        listener.Until("reconnect_failed"),
        ElementsAre("error", "reconnecting", "reconnect_attempt", "error", "reconnect_failed"));
    // The second request is the reconnection, which has to ask for the same address as the first.
    EXPECT_EQ(server.TakeRequests().at(1).target, "/socket.io/?EIO=4&transport=websocket");
    EXPECT_FALSE(listener.client.Busy());
}

TEST(SocketIoClient, AHandlerMayDestroyTheClient) {
    auto client = std::make_unique<SocketIoClient>("no address", SocketIoClient::Options());
    // Destroys the client while it is calling this very handler. After the call it must not touch
    // its own members or go on to "reconnecting".
    client->On("error", [&](const std::string&) { client.reset(); });
    client->On("reconnecting", [](const std::string&) { ADD_FAILURE(); });
    client->Open();
    NetworkClient::PumpAll();
    EXPECT_FALSE(client);
}

// Run by scripts/checks/socket-io-server, which starts the peer.
TEST(SocketIoClient, DISABLED_TalksToTheReferenceServer) {
    const char* url = std::getenv("ORVANTA_PEER_URL");
    ASSERT_TRUE(url);
    Listener stranger(url, "wrong");
    EXPECT_THAT(stranger.Until("error"), ElementsAre("error"));
    EXPECT_THAT(stranger.last["error"], testing::HasSubstr("not let in"));

    Listener guest(url, "right");
    // Emitted before the connection stands: the message has to wait for "connect" and then go out.
    guest.client.Emit("echo", "Zoë \"six\"");
    EXPECT_THAT(guest.Until("echo"), ElementsAre("connect", "echo"));
    EXPECT_EQ(guest.last["echo"], "Zoë \"six\"");
    // A single text arrives as it is, a list as JSON text.
    guest.client.Emit("echo", std::vector<std::string>{"a", "b"});
    guest.Until("echo");
    EXPECT_EQ(guest.last["echo"], R"(["a","b"])");

    // The peer answers after three pongs, which the client has to send by itself while it is
    // pumped.
    guest.client.Emit("tell after three pongs", "");
    EXPECT_THAT(guest.Until("pinged"), ElementsAre("pinged"));

    // Both mishaps must lead through the same steps back to a connection. The reason checked
    // afterwards is that of the second, since `last` holds the latest.
    for (const char* mishap : {"drop the line", "stop pinging"}) {
        guest.client.Emit(mishap, "");
        EXPECT_THAT(
            guest.Until("connect"),
            ElementsAre("disconnect", "reconnecting", "reconnect_attempt", "reconnect", "connect"));
    }
    EXPECT_EQ(guest.last["disconnect"], "ping timeout");

    guest.client.Emit("send away", "");
    EXPECT_THAT(guest.Until("disconnect"), ElementsAre("disconnect"));
    EXPECT_EQ(guest.last["disconnect"], "io server disconnect");
}

}  // namespace
}  // namespace platform

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/server_test.h"

namespace {

using Connections = ServerTest;

/// A raw TCP connection to the server on loopback.
class Line {
public:
    explicit Line(std::uint16_t port) : descriptor(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("cannot connect");
    }
    ~Line() { close(descriptor); }
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;

    void Send(std::string_view text) const {
        (void)send(descriptor, text.data(), text.size(), MSG_NOSIGNAL);
    }

    /// Waits for the server to end the line; false if it is still open after the time above.
    bool IsEndedByServer() const { return IsEndedByServer(20s); }

    /// The same, waiting at most so long.
    bool IsEndedByServer(std::chrono::milliseconds wait) const {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(wait);
        const timeval limit{.tv_sec = seconds.count(),
                            .tv_usec = static_cast<suseconds_t>((wait - seconds).count() * 1000)};
        setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        char byte = 0;
        for (;;) {
            const ssize_t read = recv(descriptor, &byte, 1, 0);
            if (read == 0) return true;
            if (read < 0) return errno == ECONNRESET;
        }
    }

private:
    int descriptor;
};

// A request's own limit is 30 s, which a client that never begins one must not get: the lines
// wait 20 s at most for the server to end them.
TEST_F(Connections, ALineThatBeginsNoRequestIsEndedWithinSeconds) {
    const Line silent(server.Port());
    const Line answered(server.Port());
    answered.Send("GET / HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_TRUE(silent.IsEndedByServer());
    EXPECT_TRUE(answered.IsEndedByServer()) << "nor one that waits after its answer";
}

// A byte every half second keeps a line busy, but the request must be whole within seconds of
// its first byte, body and all: a client that trickles would otherwise hold its connection.
TEST_F(Connections, ARequestThatArrivesSlowlyIsEndedWithinSeconds) {
    const std::string header = "POST /api/v1/guest/login HTTP/1.1\r\nHost: x\r\n";
    const std::string body = "data=" + std::string(40, 'A');
    const std::string withBody =
        header + fmt::format("Content-Length: {}\r\n\r\n", body.size()) + body;
    for (const std::string& request : {header + "X-Long: " + std::string(60, 'x'), withBody}) {
        const Line slow(server.Port());
        const auto started = std::chrono::steady_clock::now();
        bool ended = false;
        for (std::size_t sent = 0; sent < request.size() && !ended; ++sent) {
            slow.Send(request.substr(sent, 1));
            ended = slow.IsEndedByServer(500ms);
        }
        EXPECT_TRUE(ended) << request.substr(0, 20) << " got its whole time";
        EXPECT_LT(std::chrono::steady_clock::now() - started, 15s);
    }
}

}  // namespace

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
        const timeval limit{.tv_sec = 20};
        setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    }
    ~Line() { close(descriptor); }
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;

    void Send(std::string_view text) const { (void)write(descriptor, text.data(), text.size()); }

    /// Waits for the server to end the line; false if it is still open after the time above.
    bool IsEndedByServer() const {
        char byte = 0;
        for (;;) {
            const ssize_t read = recv(descriptor, &byte, 1, 0);
            if (read == 0) return true;
            if (read < 0) return false;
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

}  // namespace

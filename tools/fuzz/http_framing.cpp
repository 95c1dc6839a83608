// Bytes on a line to the server's listener, as a client or an attacker sends them: requests whole,
// cut short, pipelined or framed against the rules, before the line is closed for sending.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>

#include "fuzzer.h"
#include "server/net/listener.h"

namespace {

/// Longer than the listener waits for a request to come whole.
constexpr auto kLineLimit = std::chrono::seconds(15);

/// A WebSocket's opening, which the listener hands on rather than answers.
constexpr std::string_view kSocketOpening =
    "GET /socket.io/?EIO=4&transport=websocket HTTP/1.1\r\nConnection: Upgrade\r\n"
    "Upgrade: websocket\r\nSec-WebSocket-Version: 13\r\n"
    "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n";

std::atomic<int> requests = 0;

server::Listener& TheListener() {
    static server::Listener listener(
        "127.0.0.1", 0,
        {.onRequest =
             [](const server::HttpRequest& request, server::Listener::Respond respond) {
                 ++requests;
                 respond({.body = fmt::format(R"({{"target":"{}","bytes":{}}})",
                                              request.target.size(), request.body.size())});
             },
         .onSocket = [](const std::string&, const std::string&, server::SocketPeer&)
             -> std::unique_ptr<server::SocketSession> { return nullptr; },
         .onTick = [] {}});
    return listener;
}

/// Repeats a call that a signal cut short. libFuzzer's watchdog for -timeout rings every half of
/// it and a second more, and a connect, send, poll or recv that it lands in fails with EINTR,
/// which says nothing of the server.
template <class Call>
auto Uninterrupted(Call call) {
    for (;;) {
        const auto result = call();
        if (result >= 0 || errno != EINTR) return result;
    }
}

/// Cut short by a signal, a connect goes on by itself: then this waits for it to end.
bool Connect(int line, const sockaddr_in& address) {
    if (connect(line, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return true;
    if (errno != EINTR) return false;
    pollfd done{.fd = line, .events = POLLOUT};
    const auto limit = static_cast<int>(std::chrono::milliseconds(kLineLimit).count());
    if (Uninterrupted([&] { return poll(&done, 1, limit); }) != 1) return false;
    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(line, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

/// Sends the bytes on a new line, closes it for sending, and gives all that came back before the
/// server ended the line.
std::string Exchange(std::string_view bytes) {
    const int line = socket(AF_INET, SOCK_STREAM, 0);
    fuzz::Expect(line >= 0, "a line can be opened");
    // Each line from an address of its own in 127.0.0.0/8: thousands a second from one would
    // meet the ports of their own closed lines, which wait a minute, and stall at the connect.
    static std::uint32_t lines = 0;
    sockaddr_in local{.sin_family = AF_INET};
    local.sin_addr.s_addr = htonl((127u << 24) | (1u + lines++ % ((1u << 24) - 2)));
    const int late = 1;
    setsockopt(line, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &late, sizeof late);
    fuzz::Expect(bind(line, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0,
                 "a line can have its address");
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(TheListener().Port())};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    fuzz::Expect(Connect(line, address), "the listener takes a line");
    // The server may end the line before it has read everything: what was not sent is no fault.
    for (std::string_view left = bytes; !left.empty();) {
        const ssize_t sent =
            Uninterrupted([&] { return send(line, left.data(), left.size(), MSG_NOSIGNAL); });
        if (sent <= 0) break;
        left.remove_prefix(static_cast<std::size_t>(sent));
    }
    shutdown(line, SHUT_WR);
    std::string answer;
    const auto deadline = std::chrono::steady_clock::now() + kLineLimit;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        fuzz::Expect(left.count() > 0, "the server ends a line that has stopped sending");
        pollfd ready{.fd = line, .events = POLLIN};
        const int woken = poll(&ready, 1, static_cast<int>(left.count()));
        if (woken < 0 && errno == EINTR) continue;
        fuzz::Expect(woken >= 0, "a line can be waited on");
        if (woken == 0) continue;  // The deadline has come: the check above says so.
        char chunk[4096];
        const ssize_t got = Uninterrupted([&] { return recv(line, chunk, sizeof chunk, 0); });
        if (got <= 0) break;
        answer.append(chunk, static_cast<std::size_t>(got));
    }
    close(line);
    return answer;
}

}  // namespace

std::vector<std::string> fuzz::Examples() {
    return {
        "GET / HTTP/1.1\r\nHost: x\r\n\r\n",
        "POST /api HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\n\r\nabc",
        "POST /api HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n",
        "POST /a HTTP/1.1\r\nContent-Length: 2\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n",
        "POST /a HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab",
        "GET /a HTTP/1.1\r\n\r\nGET /b HTTP/1.1\r\n\r\nGET /c HTTP/1.0\r\n\r\n",
        "GET /a HTTP/1.1\nHost: x\n X-Folded: y\n\n",
        // A HEAD's answer has no body, so the answer after it must still begin where it should.
        "HEAD /a HTTP/1.1\r\nHost: x\r\n\r\nGET /b HTTP/1.1\r\nHost: x\r\n\r\n",
        "\r\n\n\r\nGET /a HTTP/1.1\r\nHost: x\r\n\r\n\r\nGET /b HTTP/1.1\r\n\r\n",
        "GET http://x:1/a?b HTTP/1.1\r\nHost: y\r\n\r\nGET HTTP://x HTTP/1.1\r\n\r\n",
        "POST /a HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\nab",
        "GET /a HTTP/1.1\r\nHost: x\r\nHost: y\r\n\r\n", std::string(kSocketOpening)};
}

void fuzz::Try(std::string_view input) {
    const int before = requests;
    const std::string answer = Exchange(input);
    // Whatever the server writes back is answers, one for each request that it took.
    Expect(answer.empty() || answer.starts_with("HTTP/1.1 "), "an answer begins with its status");
    int answers = 0;
    for (std::size_t at = answer.find("HTTP/1.1 "); at != std::string::npos;
         at = answer.find("HTTP/1.1 ", at + 1))
        ++answers;
    Expect(answers >= requests - before, "each request that was taken is answered");
    // And the next client is served as before.
    Expect(Exchange("GET / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n")
               .starts_with("HTTP/1.1 200 "),
           "a sound request is answered after it");
}

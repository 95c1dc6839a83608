#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>

/// A raw TCP connection to the server on loopback, spoken by hand: to hold a request open, to
/// send one a byte at a time, or to come from another address of 127.0.0.0/8, as the clients of
/// many machines do.
class HttpLine {
public:
    /// What came back: status 0 if the line ended, or nothing came in time.
    struct Answer {
        int status = 0;
        std::string head;  ///< The status line and the headers.
        std::string body;
    };

    /// A receive window of so many bytes, if not 0, makes a reader that takes an answer slowly
    /// or not at all: the server's bytes stop once the window and its own buffer are full.
    explicit HttpLine(std::uint16_t port, const std::string& from = "127.0.0.1",
                      int receiveWindow = 0)
        : descriptor(socket(AF_INET, SOCK_STREAM, 0)) {
        if (descriptor < 0) throw std::runtime_error("out of descriptors");
        if (receiveWindow > 0) {
            setsockopt(descriptor, SOL_SOCKET, SO_RCVBUF, &receiveWindow, sizeof receiveWindow);
        }
        sockaddr_in local{.sin_family = AF_INET};
        inet_pton(AF_INET, from.c_str(), &local.sin_addr);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port is chosen at the connect, as without a bind: a port is then only taken if it
        // is taken towards this server, and not by the thousands of lines that earlier tests have
        // left waiting to close.
        const int late = 1;
        setsockopt(descriptor, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &late, sizeof late);
        if (bind(descriptor, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
            connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            close(descriptor);
            throw std::runtime_error("cannot connect from " + from);
        }
    }
    ~HttpLine() {
        if (descriptor >= 0) close(descriptor);
    }
    HttpLine(HttpLine&& other) noexcept
        : descriptor(std::exchange(other.descriptor, -1)),
          pending(std::move(other.pending)),
          ended(other.ended) {}
    HttpLine(const HttpLine&) = delete;
    HttpLine& operator=(const HttpLine&) = delete;

    void Send(std::string_view text) const {
        (void)send(descriptor, text.data(), text.size(), MSG_NOSIGNAL);
    }

    /// Sends a request that keeps the line for the next.
    void Request(std::string_view method, std::string_view target,
                 std::string_view body = {}) const {
        Send(fmt::format("{} {} HTTP/1.1\r\nHost: x\r\nContent-Length: {}\r\n\r\n{}", method,
                         target, body.size(), body));
    }

    /// Reads the next answer, waiting at most so long for it.
    Answer Read(std::chrono::milliseconds wait = std::chrono::seconds(20)) {
        return ReadAnswer(wait, true);
    }

    /// Reads the next answer as one that has no body whatever its Content-Length says, as the
    /// answer to a HEAD and an interim answer have none.
    Answer ReadWithoutBody(std::chrono::milliseconds wait = std::chrono::seconds(20)) {
        return ReadAnswer(wait, false);
    }

    Answer Ask(std::string_view method, std::string_view target, std::string_view body = {}) {
        Request(method, target, body);
        return Read();
    }

    /// Asks for a WebSocket on the target; true once the server has switched.
    bool Upgrade(std::string_view target) {
        Send(
            fmt::format("GET {} HTTP/1.1\r\nHost: x\r\nConnection: Upgrade\r\n"
                        "Upgrade: websocket\r\nSec-WebSocket-Version: 13\r\n"
                        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n",
                        target));
        return Read().status == 101;
    }

    /// Sends one text message on a WebSocket, masked as a client must.
    void SendText(std::string_view text) const {
        std::string frame{'\x81'};
        if (text.size() < 126) {
            frame += static_cast<char>(0x80 | text.size());
        } else {
            frame += static_cast<char>(0x80 | 126);
            frame += static_cast<char>(text.size() >> 8);
            frame += static_cast<char>(text.size() & 0xff);
        }
        constexpr char kMask[] = {0x11, 0x22, 0x33, 0x44};
        frame.append(kMask, 4);
        for (std::size_t i = 0; i < text.size(); ++i)
            frame += static_cast<char>(text[i] ^ kMask[i % 4]);
        Send(frame);
    }

    /// The port that the system chose for this end of the line.
    std::uint16_t LocalPort() const {
        sockaddr_in local{};
        socklen_t size = sizeof local;
        getsockname(descriptor, reinterpret_cast<sockaddr*>(&local), &size);
        return ntohs(local.sin_port);
    }

    /// Waits for the first bytes of an answer, and keeps them; false if none came in time.
    bool HasBegun(std::chrono::milliseconds wait = std::chrono::seconds(20)) {
        return !pending.empty() || Receive(std::chrono::steady_clock::now() + wait);
    }

    /// Waits for the server to end the line; false if it is still open after that long.
    bool IsEndedByServer(std::chrono::milliseconds wait = std::chrono::seconds(20)) {
        const auto deadline = std::chrono::steady_clock::now() + wait;
        for (;;) {
            if (!Receive(deadline)) return ended;
            pending.clear();
        }
    }

private:
    Answer ReadAnswer(std::chrono::milliseconds wait, bool withBody) {
        Answer answer;
        const auto deadline = std::chrono::steady_clock::now() + wait;
        std::size_t headerEnd;
        while ((headerEnd = pending.find("\r\n\r\n")) == std::string::npos) {
            if (!Receive(deadline)) return {};
        }
        const std::string_view head = std::string_view(pending).substr(0, headerEnd);
        if (!head.starts_with("HTTP/1.1 ")) return {};
        answer.status = std::stoi(std::string(head.substr(9, 3)));
        answer.head = head;
        if (!withBody) {
            pending.erase(0, headerEnd + 4);
            return answer;
        }
        std::size_t length = 0;
        constexpr std::string_view kLength = "\r\nContent-Length: ";
        if (const std::size_t at = head.find(kLength); at != std::string_view::npos)
            length = std::stoul(std::string(head.substr(at + kLength.size())));
        const std::size_t bodyStart = headerEnd + 4;
        while (pending.size() < bodyStart + length) {
            if (!Receive(deadline)) return {};
        }
        answer.body = pending.substr(bodyStart, length);
        pending.erase(0, bodyStart + length);
        return answer;
    }

    /// False once the line has ended, or the time has run out.
    bool Receive(std::chrono::steady_clock::time_point deadline) {
        using namespace std::chrono;
        const auto left = duration_cast<microseconds>(deadline - steady_clock::now());
        if (left <= microseconds::zero()) return false;
        const timeval limit{.tv_sec = static_cast<time_t>(left.count() / 1'000'000),
                            .tv_usec = static_cast<suseconds_t>(left.count() % 1'000'000)};
        setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        char bytes[4096];
        const ssize_t read = recv(descriptor, bytes, sizeof bytes, 0);
        if (read > 0) {
            pending.append(bytes, static_cast<std::size_t>(read));
            return true;
        }
        ended = read == 0 || errno == ECONNRESET;
        return false;
    }

    int descriptor;
    std::string pending;  ///< Received, and not read yet.
    bool ended = false;
};

/*
 * Takes connections one after another on a thread of its own, reads one request from each, records
 * it and answers with what the current handler returns. A test swaps the handler and collects the
 * records from another thread, so one mutex guards both. The manner of the reply decides whether
 * the client gets the whole response, a damaged or slow one, a reset or nothing. Destruction stops
 * the thread first and closes the remaining sockets after it.
 */
#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "engine/core/text.h"

/// An HTTP server on loopback that answers as it is told to, however badly.
class FakeHttpServer {
public:
    struct Request {
        std::string method, target, body;
        std::map<std::string, std::string> headers;
    };

    struct Reply {
        /// `Trickle` sends the head at once and the body a byte at a time, `pause` apart, until
        /// the client leaves.
        enum class Manner { Whole, CutShort, Reset, Silence, Trickle };

        int status = 200;
        std::string body;
        Manner manner = Manner::Whole;
        std::chrono::milliseconds pause{0};
    };

    FakeHttpServer() : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* any = reinterpret_cast<sockaddr*>(&address);
        if (bind(listener, any, size) || listen(listener, SOMAXCONN) ||
            getsockname(listener, any, &size)) {
            throw std::runtime_error("cannot listen on loopback");
        }
        url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
        thread = std::thread([this] {
            for (int line; (line = accept(listener, nullptr, nullptr)) >= 0;) Serve(line);
        });
    }

    ~FakeHttpServer() {
        // The flag ends a `Trickle` under way, and the shutdown makes a blocked `accept` fail,
        // which ends the thread's loop. `silentLines` needs no lock, as it is read here only after
        // the join.
        stopping = true;
        shutdown(listener, SHUT_RDWR);
        thread.join();
        close(listener);
        for (const int line : silentLines) close(line);
    }

    /// Ends in "/".
    const std::string& Url() const { return url; }

    /// The handler runs on the server's thread.
    void Answer(std::function<Reply(const Request&)> newHandler) {
        // `Serve` holds this lock while the handler runs: a swap waits for a running handler, and
        // a handler that itself calls `Answer` or `TakeRequests` would deadlock.
        const std::lock_guard lock(mutex);
        handler = std::move(newHandler);
    }
    void Answer(Reply reply) {
        Answer([reply](const Request&) { return reply; });
    }

    /// Those that have come since the last call.
    std::vector<Request> TakeRequests() {
        const std::lock_guard lock(mutex);
        return std::exchange(requests, {});
    }

private:
    static bool Receive(int line, std::string& bytes) {
        char chunk[4096];
        const ssize_t count = recv(line, chunk, sizeof chunk, 0);
        if (count > 0) bytes.append(chunk, count);
        return count > 0;
    }

    // Gives nothing when the client leaves before the blank line that ends the head. If it leaves
    // during the body, the request still comes back, with the part that arrived.
    static std::optional<Request> ReadRequest(int line) {
        namespace text = engine::text;
        std::string bytes;
        while (!text::Contains(bytes, "\r\n\r\n")) {
            if (!Receive(line, bytes)) return std::nullopt;
        }
        const size_t headEnd = bytes.find("\r\n\r\n");
        const std::vector<std::string> head = text::Split(bytes.substr(0, headEnd), "\r\n");
        const std::vector<std::string> words = text::Words(head[0]);
        // Bytes received behind the blank line already belong to the body, so the loop below
        // fetches only the rest.
        Request request{words.at(0), words.at(1), bytes.substr(headEnd + 4)};
        for (size_t i = 1; i < head.size(); ++i) {
            const size_t colon = head[i].find(':');
            request.headers[head[i].substr(0, colon)] = text::Trim(head[i].substr(colon + 1));
        }
        const size_t length = text::ToInt(request.headers["Content-Length"]).value_or(0);
        while (request.body.size() < length && Receive(line, request.body)) {
        }
        return request;
    }

    void Trickle(int line, std::string_view bytes, std::chrono::milliseconds pause) {
        for (const char byte : bytes) {
            if (stopping || send(line, &byte, 1, MSG_NOSIGNAL) != 1) return;
            std::this_thread::sleep_for(pause);
        }
    }

    void Serve(int line) {
        // Stays in force when no complete head arrives.
        Reply reply{.manner = Reply::Manner::Reset};
        if (const auto request = ReadRequest(line)) {
            const std::lock_guard lock(mutex);
            requests.push_back(*request);
            reply = handler(*request);
        }
        // The socket stays open, so the client waits in vain while the thread goes on to the next
        // connection.
        if (reply.manner == Reply::Manner::Silence) return silentLines.push_back(line);
        if (reply.manner == Reply::Manner::Reset) {
            // Lingering for zero seconds makes `close` drop the connection with a reset instead of
            // an orderly end.
            const linger atOnce{1, 0};
            setsockopt(line, SOL_SOCKET, SO_LINGER, &atOnce, sizeof atOnce);
        } else {
            std::string bytes =
                fmt::format("HTTP/1.1 {} X\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                            reply.status, reply.body.size(), reply.body);
            // The head still announces the full length: for the body "hello" it says 5, but four
            // letters follow.
            if (reply.manner == Reply::Manner::CutShort) bytes.pop_back();
            if (reply.manner == Reply::Manner::Trickle) {
                const std::size_t head = bytes.size() - reply.body.size();
                send(line, bytes.data(), head, MSG_NOSIGNAL);
                Trickle(line, std::string_view(bytes).substr(head), reply.pause);
            } else {
                send(line, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            }
        }
        close(line);
    }

    int listener;
    std::atomic<bool> stopping = false;
    std::string url;
    std::mutex mutex;
    std::function<Reply(const Request&)> handler = [](const Request&) { return Reply{404}; };
    std::vector<Request> requests;
    std::vector<int> silentLines;
    std::thread thread;
};

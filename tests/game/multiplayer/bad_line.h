#pragma once

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>
#include <random>
#include <string>
#include <thread>

/// A relay on loopback between one client and the server, as slow or as broken as it is told to be.
class BadLine {
public:
    explicit BadLine(const std::string& serverUrl) {
        LeadTo(serverUrl);
        sockaddr_in own = Loopback(0);
        socklen_t size = sizeof own;
        if (bind(listener, Any(own), size) || listen(listener, SOMAXCONN) ||
            getsockname(listener, Any(own), &size))
            throw std::runtime_error("cannot listen on loopback");
        url = "http://127.0.0.1:" + std::to_string(ntohs(own.sin_port));
        acceptor = std::thread([this] {
            for (int client; (client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;)
                Connect(client);
        });
    }

    ~BadLine() {
        Release();
        shutdown(listener, SHUT_RDWR);
        acceptor.join();
        Drop();
        relays.clear();
        close(listener);
        for (const int end : ends) close(end);
    }

    /// For new connections.
    void LeadTo(const std::string& serverUrl) {
        const std::lock_guard lock(mutex);
        server = Loopback(std::stoi(serverUrl.substr(serverUrl.rfind(':') + 1)));
    }

    /// A request whose first line holds `path` waits, before it reaches the server, until
    /// `Release`: a server that hangs on that path alone.
    void Hold(std::string path) {
        const std::lock_guard lock(holdMutex);
        heldPath = std::move(path);
    }
    void Release() {
        Hold("");
        released.notify_all();
    }

    /// Each request whose first line holds `path` is answered here, as the server refuses, with
    /// `body`, and never reaches the server: a refusal that the real one cannot be brought to.
    void Refuse(std::string path, std::string body) {
        const std::lock_guard lock(holdMutex);
        refusedPath = std::move(path);
        refusal = std::move(body);
    }

    /// Breaks every open connection.
    void Drop() {
        const std::lock_guard lock(mutex);
        for (const int end : ends) shutdown(end, SHUT_RDWR);
    }

    std::string url;
    /// Each way, everything takes this long and up to as much again.
    std::atomic<int> delayMs = 0;
    /// New connections are refused.
    std::atomic<bool> isDown = false;
    /// A score upload reaches the server, but its answer never comes back.
    std::atomic<bool> losesUploadAnswers = false;
    /// A score upload never reaches the server: its connection breaks.
    std::atomic<bool> losesUploads = false;
    /// Called on the relay's thread as a score upload passes, before the server has it. Set
    /// before the first connection.
    std::function<void()> beforeUpload;

private:
    static sockaddr_in Loopback(int port) {
        return {
            .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    }
    static sockaddr* Any(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }
    static int Socket() { return socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0); }

    void Connect(int client) {
        const std::lock_guard lock(mutex);
        const int onward = Socket();
        ends.insert(ends.end(), {client, onward});
        if (isDown || connect(onward, Any(server), sizeof server))
            return void(shutdown(client, SHUT_RDWR));
        relays.emplace_back([=, this] { Relay(client, onward, true); });
        relays.emplace_back([=, this] { Relay(onward, client, false); });
    }

    void Relay(int from, int to, bool toServer) {
        const int on = 1;
        setsockopt(to, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        std::minstd_rand jitter(from);
        std::string buffer(1 << 20, '\0');
        for (ssize_t size; (size = read(from, buffer.data(), buffer.size())) > 0;) {
            const std::string_view piece(buffer.data(), size);
            if (const int delay = delayMs)
                std::this_thread::sleep_for(std::chrono::milliseconds(delay + jitter() % delay));
            AwaitRelease(piece);
            if (toServer && Refused(from, piece)) continue;
            const bool upload = piece.find("/updatescore") != piece.npos;
            if (upload && beforeUpload) beforeUpload();
            if (losesUploads && upload) break;
            if (losesUploadAnswers && upload) shutdown(from, SHUT_WR);
            if (send(to, piece.data(), piece.size(), MSG_NOSIGNAL) != size) break;
        }
        shutdown(to, SHUT_WR);
    }

    void AwaitRelease(std::string_view piece) {
        const std::string_view firstLine = piece.substr(0, piece.find('\n'));
        std::unique_lock lock(holdMutex);
        released.wait(
            lock, [&] { return heldPath.empty() || firstLine.find(heldPath) == firstLine.npos; });
    }

    /// Answers the request that begins with `piece` if its path is refused, once the whole of it
    /// has come, so that none of it reaches the server.
    bool Refused(int client, std::string_view piece) {
        std::string body;
        {
            const std::lock_guard lock(holdMutex);
            const std::string_view firstLine = piece.substr(0, piece.find('\n'));
            if (refusedPath.empty() || firstLine.find(refusedPath) == firstLine.npos) return false;
            body = refusal;
        }
        std::string request(piece);
        const auto whole = [&] {
            const std::size_t end = request.find("\r\n\r\n");
            if (end == request.npos) return false;
            const std::size_t length = request.find("Content-Length: ");
            const std::size_t size =
                length < end ? std::stoul(request.substr(length + 16)) : std::size_t{0};
            return request.size() >= end + 4 + size;
        };
        for (char more[1 << 16]; !whole();) {
            const ssize_t got = read(client, more, sizeof more);
            if (got <= 0) return true;
            request.append(more, got);
        }
        const std::string answer =
            "HTTP/1.1 400 Bad Request\r\nContent-Type: application/json\r\n"
            "Content-Length: " +
            std::to_string(body.size()) + "\r\n\r\n" + body;
        send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        return true;
    }

    int listener = Socket();
    sockaddr_in server;
    std::mutex mutex;
    std::mutex holdMutex;
    std::condition_variable released;
    std::string heldPath;
    std::string refusedPath, refusal;
    std::list<int> ends;
    std::list<std::jthread> relays;
    std::thread acceptor;
};

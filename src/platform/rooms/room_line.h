#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/web_socket/web_socket.h"

namespace platform {

/// A WebSocket that keeps answering the server's heartbeat while the main thread is busy, as in a
/// long scene load. What arrives meanwhile waits for the next Poll.
class RoomLine {
public:
    using Clock = std::chrono::steady_clock;

    explicit RoomLine(const std::string& url);

    void Send(std::string text);
    void Close();
    std::vector<WebSocket::Event> Poll();

    /// Has the line close by itself at that time; none calls it off.
    void CloseAt(std::optional<Clock::time_point> time);

private:
    void Read();
    void KeepAnswering(std::stop_token stop);

    std::mutex mutex;  ///< Guards the three members below.
    WebSocket socket;
    std::vector<WebSocket::Event> received;
    std::optional<Clock::time_point> closingTime;

    std::condition_variable_any pause;
    std::jthread keeper;  ///< Last, so that it ends before what it uses.
};

}  // namespace platform

/*
 * Shares a WebSocket between its caller and a keeper thread, which both move arrived events into
 * one buffer under a mutex. The keeper reads about every 250 ms, so the socket is served even when
 * nobody polls.
 */
#include "platform/rooms/room_line.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

constexpr std::chrono::seconds kConnectTimeout{5};
constexpr std::chrono::milliseconds kKeeperInterval{250};

}  // namespace

RoomLine::RoomLine(const std::string& url)
    : socket(url, kConnectTimeout), keeper([this](std::stop_token stop) { KeepAnswering(stop); }) {}

void RoomLine::Send(std::string text) {
    const std::scoped_lock lock(mutex);
    socket.Send(std::move(text));
    Read();
}

void RoomLine::Close() {
    const std::scoped_lock lock(mutex);
    socket.Close();
    Read();
}

std::vector<WebSocket::Event> RoomLine::Poll() {
    const std::scoped_lock lock(mutex);
    Read();
    return std::exchange(received, {});
}

void RoomLine::CloseAt(std::optional<Clock::time_point> time) {
    const std::scoped_lock lock(mutex);
    closingTime = time;
}

// The caller must hold the mutex, which cannot be locked twice by one thread.
void RoomLine::Read() {
    std::ranges::move(socket.Poll(), std::back_inserter(received));
}

void RoomLine::KeepAnswering(std::stop_token stop) {
    std::unique_lock lock(mutex);
    // The wait releases the mutex and ends early on a stop request. A closing time is therefore
    // met up to about 250 ms late.
    while (!pause.wait_for(lock, stop, kKeeperInterval, [&] { return stop.stop_requested(); })) {
        if (closingTime && Clock::now() >= *closingTime) {
            closingTime.reset();
            socket.Close();
        }
        Read();
    }
}

}  // namespace platform

#include "server/api/request_limiter.h"

namespace server {
namespace {

constexpr std::int64_t kMinuteMs = 60'000;

}  // namespace

bool RequestLimiter::Allow(std::string_view sender, DateTime now) {
    const std::int64_t minute = now.milliseconds / kMinuteMs;
    // Senders of an earlier minute are forgotten, so the table holds only this minute's.
    if (minute != sweptMinute) {
        std::erase_if(windows, [&](const auto& entry) { return entry.second.minute != minute; });
        sweptMinute = minute;
    }
    Window& window = windows[std::string(sender)];
    if (window.minute != minute) window = {.minute = minute};
    if (window.count >= perMinute) return false;
    ++window.count;
    return true;
}

}  // namespace server

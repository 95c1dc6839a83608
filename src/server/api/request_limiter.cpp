/*
 * Counts requests per sender in fixed windows of time, dropping old counts when a new window
 * begins.
 */
#include "server/api/request_limiter.h"

namespace server {

bool RequestLimiter::Allow(std::string_view sender, DateTime now, int limit) {
    // Windows are aligned to the clock, not to a sender's first request: with 60,000 ms, time
    // 125,000 falls in window 2, which ends before 180,000.
    const std::int64_t number = now.milliseconds / windowMs;
    // Senders of an earlier window are forgotten, so the table holds only this window's.
    if (number != sweptWindow) {
        std::erase_if(windows, [&](const auto& entry) { return entry.second.number != number; });
        sweptWindow = number;
    }
    Window& window = windows[std::string(sender)];
    if (window.number != number) window = {.number = number};
    // A refused request is not counted, and a limit of 0 refuses everything.
    if (window.count >= limit) return false;
    ++window.count;
    return true;
}

bool RequestLimiter::Allows(std::string_view sender, DateTime now, int limit) const {
    const auto window = windows.find(std::string(sender));
    // A count left from an earlier window is ignored, as this const check cannot sweep it out.
    return window == windows.end() || window->second.number != now.milliseconds / windowMs ||
           window->second.count < limit;
}

}  // namespace server

#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "server/prelude.h"

namespace server {

/// Counts what each sender asks for in the current window (a minute unless said otherwise), so
/// that one sender cannot make the server write without end. It lives in memory: a restart
/// forgets it.
class RequestLimiter {
public:
    static constexpr std::int64_t kMinuteMs = 60'000;

    explicit RequestLimiter(int perWindow, std::int64_t windowMs = kMinuteMs)
        : perWindow(perWindow), windowMs(windowMs) {}

    /// Counts one request from the sender, and says whether it is within the limit.
    bool Allow(std::string_view sender, DateTime now) { return Allow(sender, now, perWindow); }

    /// The same, with a limit of the sender's own.
    bool Allow(std::string_view sender, DateTime now, int limit);

    /// Whether one more would be within the limit, without counting it: for a request that must
    /// pass several limiters before any of them counts it.
    bool Allows(std::string_view sender, DateTime now, int limit) const;
    bool Allows(std::string_view sender, DateTime now) const {
        return Allows(sender, now, perWindow);
    }

private:
    struct Window {
        std::int64_t number = 0;
        int count = 0;
    };

    int perWindow;
    std::int64_t windowMs;
    std::int64_t sweptWindow = 0;
    std::unordered_map<std::string, Window> windows;
};

}  // namespace server

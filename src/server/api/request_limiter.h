#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "server/prelude.h"

namespace server {

/// Counts what each sender asks for in the current minute, so that one sender cannot make the
/// server write without end. It lives in memory: a restart forgets it.
class RequestLimiter {
public:
    explicit RequestLimiter(int perMinute) : perMinute(perMinute) {}

    /// Counts one request from the sender, and says whether it is within the limit.
    bool Allow(std::string_view sender, DateTime now);

private:
    struct Window {
        std::int64_t minute = 0;
        int count = 0;
    };

    int perMinute;
    std::int64_t sweptMinute = 0;
    std::unordered_map<std::string, Window> windows;
};

}  // namespace server

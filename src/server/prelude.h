#pragma once

#include "engine/core/date_time.h"
#include "engine/core/json_records.h"

/// The few engine names that the whole server uses.
namespace server {

namespace json = engine::json;
using engine::DateTime;

inline constexpr std::int64_t kHourMs = 3'600'000;
inline constexpr std::int64_t kDayMs = 24 * kHourMs;

/// Days since 1970; everything daily turns over at midnight UTC.
inline int DayOf(DateTime time) {
    return static_cast<int>(time.milliseconds / kDayMs);
}

inline DateTime NextMidnight(DateTime time) {
    return {(DayOf(time) + 1) * kDayMs};
}

/// Thrown to turn a request down. The message is shown to the player, and the request's changes
/// are undone.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A refusal that must be remembered, such as a wrong guess at a one-time code.
struct CountedRefusal : Refusal {
    using Refusal::Refusal;
};

inline void Require(bool condition, std::string_view message) {
    if (!condition) throw Refusal(std::string(message));
}

}  // namespace server

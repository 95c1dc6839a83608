#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A signed length of time. The parts are those of a clock face and share its sign.
struct TimeSpan {
    int64_t milliseconds = 0;

    static TimeSpan FromSeconds(double seconds);
    double TotalSeconds() const { return milliseconds / 1000.0; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3600; }
    int Days() const { return static_cast<int>(milliseconds / 86'400'000); }
    int Hours() const { return static_cast<int>(milliseconds / 3'600'000 % 24); }
    int Minutes() const { return static_cast<int>(milliseconds / 60'000 % 60); }
    int Seconds() const { return static_cast<int>(milliseconds / 1000 % 60); }
    auto operator<=>(const TimeSpan&) const = default;
};

/// An instant, in milliseconds since 1970 UTC. Records hold it as ISO 8601 text.
struct DateTime {
    int64_t milliseconds = 0;

    struct Parts {
        int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
        int weekday = 4;  ///< 0 is Sunday.
    };

    /// The machine's clock, for the server and for start-up. The game asks `Time::Utc`.
    static DateTime SystemNow();
    static DateTime From(const Parts& parts);
    /// ISO 8601, with or without time, fraction and offset (none means UTC).
    static std::optional<DateTime> Parse(std::string_view text);

    Parts Split() const;
    /// "2026-03-01T09:30:00.000Z".
    std::string ToString() const;
    /// By pattern, in English: yyyy yy MMMM MMM MM M dddd ddd dd d HH H hh h mm m ss s fff tt;
    /// text in single quotes or after a backslash is copied.
    std::string Format(std::string_view pattern) const;
    /// Shifted by the device's time zone, for display only.
    DateTime ToLocal() const;
    /// Midnight at the start of the day.
    DateTime Date() const;

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600); }
    DateTime AddDays(double days) const { return AddSeconds(days * 86400); }
    DateTime operator+(TimeSpan span) const { return {milliseconds + span.milliseconds}; }
    TimeSpan operator-(DateTime other) const { return {milliseconds - other.milliseconds}; }
    auto operator<=>(const DateTime&) const = default;
};

}  // namespace engine

/*
 * Converts between instants, calendar parts and text. `From` and `Split` are the two directions
 * between milliseconds and parts, and the rest builds on them: `Parse` scans text into parts for
 * `From`, while `Format` splits and then writes one run of the pattern at a time. Everything
 * counts in UTC except the result of `ToLocal`, whose milliseconds are shifted so that its parts
 * read as local time.
 */
#include "engine/core/date_time.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include <fmt/format.h>

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr std::string_view kMonths[] = {"January",   "February", "March",    "April",
                                        "May",       "June",     "July",     "August",
                                        "September", "October",  "November", "December"};
constexpr std::string_view kWeekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                          "Thursday", "Friday", "Saturday"};

// Does not check the day; `Parse` asks `ok()` of the result.
chrono::year_month_day CalendarDay(const DateTime::Parts& parts) {
    return chrono::year(parts.year) / parts.month / parts.day;
}

/// Eats an ISO 8601 text from the left.
struct Scanner {
    // What is still unread. A failed read may have eaten some of it, so the whole scan must then
    // be given up.
    std::string_view rest;

    // Eats one character if it is among these, and otherwise leaves the text as it was.
    bool Take(std::string_view anyOf) {
        if (rest.empty() || anyOf.find(rest[0]) == anyOf.npos) return false;
        rest.remove_prefix(1);
        return true;
    }
    // Wants exactly `count` digits; any further ones stay for the next read.
    bool Digits(int count, int& value) {
        value = 0;
        for (; count > 0; --count) {
            if (rest.empty() || rest[0] < '0' || rest[0] > '9') return false;
            value = value * 10 + (rest[0] - '0');
            rest.remove_prefix(1);
        }
        return true;
    }
    bool TimeOfDay(DateTime::Parts& parts) {
        if (!Digits(2, parts.hour) || !Take(":") || !Digits(2, parts.minute)) return false;
        if (Take(":") && !Digits(2, parts.second)) return false;
        if (Take(".")) {
            // Reads every digit of the fraction, but from the fourth on the weight is 0: ".1239"
            // gives 123, cut and not rounded.
            for (int weight = 100, digit; Digits(1, digit); weight /= 10)
                parts.millisecond += weight * digit;
        }
        // Second 60 is let through for leap seconds; `From` carries it into the next minute.
        return parts.hour < 24 && parts.minute < 60 && parts.second < 61;
    }
    // Accepts nothing, "Z", "+05", "+0530" and "+05:30". With nothing or "Z", `minutes` keeps the
    // caller's value.
    bool Offset(int& minutes) {
        if (rest.empty() || Take("Zz")) return true;
        const int sign = rest[0] == '-' ? -1 : 1;
        int hours = 0;
        if (!Take("+-") || !Digits(2, hours)) return false;
        Take(":");
        if (!rest.empty() && !Digits(2, minutes)) return false;
        // The sign covers both parts: "-05:30" is -330 minutes.
        minutes = sign * (hours * 60 + minutes);
        return true;
    }
};

// Writes one run of `count` equal letters. Numbers are padded with zeros to that width but never
// cut, so a single "d" still gives both digits of 12.
std::string FormatPart(const DateTime::Parts& parts, char letter, int count) {
    const auto number = [&](int value) { return fmt::format("{:0{}}", value, count); };
    const auto name = [&](std::string_view full) {
        return std::string(count == 3 ? full.substr(0, 3) : full);
    };
    switch (letter) {
        case 'y': return number(count <= 2 ? parts.year % 100 : parts.year);
        case 'M': return count >= 3 ? name(kMonths[parts.month - 1]) : number(parts.month);
        case 'd': return count >= 3 ? name(kWeekdays[parts.weekday]) : number(parts.day);
        case 'H': return number(parts.hour);
        // Midnight and noon both give 12, and 13 gives 1.
        case 'h': return number((parts.hour + 11) % 12 + 1);
        case 'm': return number(parts.minute);
        case 's': return number(parts.second);
        // Padded on the right, then cut: 7 ms is "007" for fff and "00" for ff.
        case 'f': return fmt::format("{:03}000000", parts.millisecond).substr(0, count);
        case 't': return std::string(parts.hour < 12 ? "AM" : "PM").substr(0, count);
        // Any other character stands for itself, which lets dashes, colons and spaces through.
        default: return std::string(count, letter);
    }
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return {std::llround(seconds * 1000)};
}

DateTime DateTime::SystemNow() {
    return {chrono::floor<chrono::milliseconds>(chrono::system_clock::now())
                .time_since_epoch()
                .count()};
}

DateTime DateTime::From(const Parts& parts) {
    // Days since 1970. The weekday in `parts` is ignored, as the date settles it.
    const int64_t days = chrono::sys_days(CalendarDay(parts)).time_since_epoch().count();
    return {(((days * 24 + parts.hour) * 60 + parts.minute) * 60 + parts.second) * 1000 +
            parts.millisecond};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner scan{text};
    Parts parts;
    int offsetMinutes = 0;
    // The order follows the text, and the first failure stops the scan. Without a time, the parts
    // keep midnight.
    const bool read = scan.Digits(4, parts.year) && scan.Take("-") && scan.Digits(2, parts.month) &&
                      scan.Take("-") && scan.Digits(2, parts.day) &&
                      (!scan.Take("Tt ") || scan.TimeOfDay(parts)) && scan.Offset(offsetMinutes);
    // Rejects leftover text, and dates that the calendar lacks, such as 30 February.
    if (!read || !scan.rest.empty() || !CalendarDay(parts).ok()) return std::nullopt;
    // Local time less its offset is UTC: 09:30+02:00 becomes 07:30.
    return From(parts).AddMinutes(-offsetMinutes);
}

DateTime::Parts DateTime::Split() const {
    // Rounds down, also before 1970, so the time of day is never negative: -1 ms is 23:59:59.999
    // on 31 December 1969.
    const auto days = chrono::floor<chrono::days>(chrono::milliseconds(milliseconds));
    const chrono::year_month_day date{chrono::sys_days(days)};
    const TimeSpan time{milliseconds - chrono::milliseconds(days).count()};
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            time.Hours(),
            time.Minutes(),
            time.Seconds(),
            static_cast<int>(time.milliseconds % 1000),
            static_cast<int>(chrono::weekday(chrono::sys_days(days)).c_encoding())};
}

std::string DateTime::ToString() const {
    // T and Z are no pattern letters, so they are copied.
    return Format("yyyy-MM-ddTHH:mm:ss.fffZ");
}

std::string DateTime::Format(std::string_view pattern) const {
    const Parts parts = Split();
    std::string out;
    for (size_t at = 0; at < pattern.size();) {
        if (pattern[at] == '\\') {
            // A backslash at the very end adds nothing.
            out += pattern.substr(at + 1, 1);
            at += 2;
        } else if (pattern[at] == '\'') {
            // A quote that is never closed runs to the end of the pattern.
            const size_t end = std::min(pattern.find('\'', at + 1), pattern.size());
            out += pattern.substr(at + 1, end - at - 1);
            at = end + 1;
        } else {
            const size_t end = std::min(pattern.find_first_not_of(pattern[at], at), pattern.size());
            out += FormatPart(parts, pattern[at], static_cast<int>(end - at));
            at = end;
        }
    }
    return out;
}

DateTime DateTime::ToLocal() const {
    const std::time_t seconds = milliseconds / 1000;
    std::tm local{};
    // Gives the offset in force at that instant, summer time included.
    localtime_r(&seconds, &local);
    return AddSeconds(static_cast<double>(local.tm_gmtoff));
}

DateTime DateTime::Date() const {
    const Parts parts = Split();
    // The time fields left out default to 0.
    return From({parts.year, parts.month, parts.day});
}

}  // namespace engine

// The start of the rain break, as the settings keep it. The first byte chooses what the rest is:
// the stored text, a moment at which a break is begun and read back, or the seconds that the
// countdown shows.

#include <cmath>
#include <cstring>
#include <regex>

#include "engine/core/clock.h"
#include "fuzzer.h"
#include "game/foundation/config/game_data.h"
#include "game/match/older_modes/rain_break_clock.h"
#include "platform/storage/prefs.h"

namespace {

using engine::DateTime;
using engine::Time;
using game::RainBreakClock;
using platform::Prefs;

constexpr auto kKey = RainBreakClock::PREFS_LAST_SAVED_RAIN_TIME;
constexpr double kLength = game::GameData::RAIN_WAIT_SECS;
/// The clock of the stored texts: what they are read against.
const DateTime kNow = *DateTime::Parse("2026-12-29T03:30:00.000Z");
/// The moments whose calendar time has four digits of year.
const int64_t kFirst = DateTime::Parse("0001-01-01")->milliseconds,
              kLast = DateTime::Parse("9999-12-31T23:59:59.999Z")->milliseconds;

template <typename Number>
Number Take(std::string_view& bytes) {
    Number value{};
    bytes.remove_prefix(bytes.copy(reinterpret_cast<char*>(&value), sizeof value));
    return value;
}

void ExpectCountdown(double secondsLeft) {
    static const std::regex shown("WAIT FOR [0-9]{2}:[0-5][0-9]s");
    const std::string text = RainBreakClock::WaitText(secondsLeft);
    fuzz::Expect(std::regex_match(text, shown), "the countdown reads WAIT FOR mm:ss");
    fuzz::Expect(text <= RainBreakClock::WaitText(kLength), "never more than the whole break");
}

void TryStored(std::string_view text) {
    Time::SetUtc(kNow);
    Prefs::SetString(kKey, text);
    const auto start = RainBreakClock::Start();
    const std::string kept = Prefs::GetString(kKey);
    if (!start) {
        fuzz::Expect(kept.empty(), "what cannot be read is cleared");
        fuzz::Expect(RainBreakClock::SecondsLeft() == 0, "no break, no wait");
        return;
    }
    fuzz::Expect(kept == text, "a break that reads is kept");
    fuzz::Expect(start->ToString() == text, "only the written form reads");
    const double left = RainBreakClock::SecondsLeft();
    fuzz::Expect(left >= 0 && left <= kLength, "the wait is within the break");
    ExpectCountdown(left);
}

void TryWritten(std::string_view bytes) {
    const auto moment = Take<uint64_t>(bytes);
    const DateTime now{kFirst + static_cast<int64_t>(moment % uint64_t(kLast - kFirst + 1))};
    Time::SetUtc(now);
    Prefs::DeleteKey(kKey);
    RainBreakClock::BeginUnlessRunning();
    const auto start = RainBreakClock::Start();
    fuzz::Expect(start && *start == now, "what is written reads back exactly");
    fuzz::Expect(RainBreakClock::SecondsLeft() == kLength, "a break just begun has all to wait");
    RainBreakClock::BeginUnlessRunning();
    fuzz::Expect(RainBreakClock::Start() == start, "a running break is not begun again");
}

void TryCountdown(std::string_view bytes) {
    ExpectCountdown(Take<double>(bytes));
}

constexpr std::array kParts{TryStored, TryWritten, TryCountdown};

}  // namespace

std::vector<std::string> fuzz::Examples() {
    const double left = 119.6;
    std::string countdown(sizeof left, '\0');
    std::memcpy(countdown.data(), &left, sizeof left);
    // In the order of `kParts`.
    std::vector<std::string> examples{"2026-12-29T03:25:12.345Z", std::string(8, '\x11'),
                                      countdown};
    for (char part = 0; std::string & example : examples) example.insert(0, 1, part++);
    return examples;
}

void fuzz::Try(std::string_view input) {
    if (!input.empty())
        kParts[static_cast<unsigned char>(input.front()) % kParts.size()](input.substr(1));
}

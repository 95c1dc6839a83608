/*
 * Times the rain break from a single stored text, the UTC moment it began, so there is no counter
 * to keep running. Elapsed and remaining time are worked out afresh from Start(), which also
 * removes a stored value it rejects.
 */
#include "game/match/older_modes/rain_break_clock.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "game/foundation/config/game_data.h"
#include "platform/storage/prefs.h"

namespace game {

using platform::Prefs;

std::optional<DateTime> RainBreakClock::Start() {
    const std::string stored = Prefs::GetString(PREFS_LAST_SAVED_RAIN_TIME);
    if (stored.empty()) return std::nullopt;
    std::optional<DateTime> start = DateTime::Parse(stored);
    // Writing the parsed time out again exposes text that parses but has another form.
    if (start && (start->ToString() != stored || *start > Time::Utc())) start.reset();
    if (!start) Prefs::DeleteKey(PREFS_LAST_SAVED_RAIN_TIME);
    return start;
}

void RainBreakClock::BeginUnlessRunning() {
    if (!Start()) Prefs::SetString(PREFS_LAST_SAVED_RAIN_TIME, Time::Utc().ToString());
}

void RainBreakClock::Clear() {
    Prefs::DeleteKey(PREFS_LAST_SAVED_RAIN_TIME);
}

double RainBreakClock::Elapsed() {
    const std::optional<DateTime> start = Start();
    return start ? (Time::Utc() - *start).TotalSeconds() : 0;
}

double RainBreakClock::SecondsLeft() {
    // Without a break Elapsed() is 0, which would otherwise read as the whole wait.
    if (!Start()) return 0;
    return std::clamp(GameData::RAIN_WAIT_SECS - Elapsed(), 0.0, double(GameData::RAIN_WAIT_SECS));
}

std::string RainBreakClock::WaitText(double secondsLeft) {
    // Also what is not a number at all.
    const double left =
        secondsLeft > 0 ? std::min(secondsLeft, double(GameData::RAIN_WAIT_SECS)) : 0;
    int minutes = static_cast<int>(std::floor(left / 60));
    int seconds = static_cast<int>(std::nearbyint(std::fmod(left, 60)));
    // 59.7 seconds rounds to 60, so it is carried over and shows as 01:00, not 00:60.
    if (seconds == 60) {
        seconds = 0;
        ++minutes;
    }
    return fmt::format("WAIT FOR {:02}:{:02}s", minutes, seconds);
}

}  // namespace game

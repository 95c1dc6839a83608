#pragma once

#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "game/prelude.h"

namespace game {

/// When the older modes' rain break began, kept in the settings so that leaving the match and
/// coming back does not start it again. It is written in one form, the game clock's calendar time
/// to the millisecond ("2026-12-29T03:07:47.250Z"), and only that form reads back.
class RainBreakClock {
public:
    static constexpr auto PREFS_LAST_SAVED_RAIN_TIME = "PREFS_LAST_SAVED_RAIN_TIME";

    /// The start of the running break. Text in any other form is no break, and neither is a start
    /// later than the clock (the device's time was put back): both are cleared.
    static std::optional<DateTime> Start();
    /// Starts a break now, unless one is running.
    static void BeginUnlessRunning();
    static void Clear();
    /// Seconds since the start; 0 without a break.
    static double Elapsed();
    /// Seconds of the break still to wait, from its whole length down to 0.
    static double SecondsLeft();
    /// "WAIT FOR 01:05s": the seconds left, rounded to the nearest second (halves to even) and
    /// held within the break's length.
    static std::string WaitText(double secondsLeft);
};

}  // namespace game

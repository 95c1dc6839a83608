#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "game/cards/kit_bags/slots/kitbag_slot_records.h"

namespace game {

/// The times and prices on kit-bag slots.
namespace kitbag_texts {

/// "1h:30m", "2m:5s"; empty for no time.
std::string SecondsToTime(int seconds);
/// In its largest unit: "1.5h", "45m", "30s".
std::string LockedTime(TimeSpan span);
/// "02:05:09", "05:09", "09".
std::string Countdown(TimeSpan left);
/// The price of opening at once, after its currency's icon.
std::string Price(const KitbagSlot& slot);
/// The price falls with the time that is left, but not below 1.
int UnlockNowPrice(TimeSpan left, int totalSeconds, int fullPrice);

}  // namespace kitbag_texts

}  // namespace game

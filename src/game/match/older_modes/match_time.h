#pragma once

namespace game::match_time {

// A time of day is a number from 1 to 7. The day runs 1, 5, 6, 7, 2; 3 and 4 are overcast.

/// The next one.
int GetNewMatchTime(int startTime);
/// The one reached after that many overs of both innings.
int GetCalculatedMatchTime(int startTime, int totalOvers, int oversCompleted);

}  // namespace game::match_time

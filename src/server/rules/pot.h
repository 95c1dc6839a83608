#pragma once

#include "protocol/points.h"
#include "server/rules/rulebook.h"

namespace server {

using protocol::kPointsPerDollar;

/// One of a run of equal stretches of time that began in 1970. Tournaments and seasons roll on
/// by themselves this way, with nothing to schedule.
struct Period {
    std::int64_t index = 0;
    int hours = 0;

    static Period At(DateTime time, int hours) {
        return {time.milliseconds / (hours * kHourMs), hours};
    }

    Period Shifted(int periods) const { return {index + periods, hours}; }
    DateTime Start() const { return {index * hours * kHourMs}; }
    DateTime End() const { return Shifted(1).Start(); }
};

/// A stadium or a battle, which is always open, or one edition of a tournament.
struct Pot {
    const PotRules* rules = nullptr;
    std::string id;
    DateTime start, end;

    /// The edition that runs at `now`, or with `shift` an earlier or later one.
    static Pot At(const PotRules& rules, DateTime now, int shift = 0);

    /// None for an unknown id, and for an edition that has not been announced yet.
    static std::optional<Pot> Find(const Rulebook& rulebook, std::string_view id, DateTime now);

    bool IsRunning(DateTime now) const { return start <= now && now < end; }
    bool SellsPasses() const { return rules->passes > 0; }

    /// Whether a pass or a code is needed to play.
    bool NeedsEntry() const { return SellsPasses() || !rules->entryCode.empty(); }
};

/// 0 for a place without a prize.
int PrizeFor(const std::vector<Prize>& prizes, int place);

/// What the winner takes of two stakes, in the stake's own unit.
int WinnersShare(const PotRules& pot, int stake);

}  // namespace server

/*
 * Turns pot rules and a time into one edition with its id, start and end, and works out prizes.
 * Find takes the edition's number from an id, has At rebuild that pot and accepts it only if the
 * ids match.
 */
#include "server/rules/pot.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/text.h"

namespace server {
namespace {

constexpr int kAlwaysOpenDays = 3650;

}  // namespace

Pot Pot::At(const PotRules& rules, DateTime now, int shift) {
    if (rules.periodHours == 0) {
        return {&rules, rules.key, now.Date(), now.Date().AddDays(kAlwaysOpenDays)};
    }
    const Period period = Period::At(now, rules.periodHours).Shifted(shift);
    return {&rules, fmt::format("{}-{}", rules.key, period.index), period.Start(), period.End()};
}

std::optional<Pot> Pot::Find(const Rulebook& rulebook, std::string_view id, DateTime now) {
    for (const PotRules& rules : rulebook.pots) {
        // Only a first filter, since one key may begin with another; the comparison of whole ids
        // decides.
        if (!id.starts_with(rules.key)) continue;
        int shift = 0;
        if (rules.periodHours > 0) {
            const auto index = engine::text::ToInt(id.substr(id.rfind('-') + 1));
            if (!index) continue;
            shift = static_cast<int>(*index - Period::At(now, rules.periodHours).index);
        }
        // With edition 120 running, 121 is found and 122 is not.
        if (shift > 1) continue;
        if (Pot pot = At(rules, now, shift); pot.id == id) return pot;
    }
    return std::nullopt;
}

int PrizeFor(const std::vector<Prize>& prizes, int place) {
    const auto found = std::ranges::find_if(prizes, [&](const Prize& prize) {
        // A `to` below `from` leaves a prize for the single place `from`.
        return prize.from <= place && place <= std::max(prize.from, prize.to);
    });
    return found == prizes.end() ? 0 : found->coins;
}

int WinnersShare(const PotRules& pot, int stake) {
    return static_cast<int>(std::int64_t{2} * stake * (100 - pot.serviceFee) / 100);
}

}  // namespace server

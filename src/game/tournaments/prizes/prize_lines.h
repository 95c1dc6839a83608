#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tournaments/records/tournament.h"
#include "protocol/points.h"

namespace game {

using protocol::kPointsPerDollar;

/// "$2.50".
std::string DollarText(double dollars);
/// In whole dollars, the rest dropped.
std::string PrizeDollarText(int64_t points);
/// The points that a fee in dollars comes to, as the server takes them: "20,000".
int64_t PointsOf(double dollars);
std::string PointsText(double dollars);

struct PrizeLine {
    std::string rank, price;

    bool operator==(const PrizeLine&) const = default;
};

/// A line to each of the first ten ranks, and one to each range beyond them.
std::vector<PrizeLine> PrizeLines(const std::vector<PriceDistribution>& ranges);
/// Each range counts once, however many ranks it has.
int64_t PrizePoolTotal(const std::vector<PriceDistribution>& ranges);

}  // namespace game

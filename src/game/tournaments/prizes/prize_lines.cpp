/*
 * Turns prize ranges, points and dollar amounts into the texts that the prize and payment views
 * show.
 */
#include "game/tournaments/prizes/prize_lines.h"

#include <cmath>

#include "engine/core/text.h"

namespace game {

std::string DollarText(double dollars) {
    return "$" + text::Number(dollars, "F2");
}

std::string PrizeDollarText(int64_t points) {
    return fmt::format("${}.00", points / kPointsPerDollar);
}

int64_t PointsOf(double dollars) {
    // Rounding to the nearest point keeps a product that falls just short of a whole number from
    // losing one.
    return std::llround(dollars * kPointsPerDollar);
}

std::string PointsText(double dollars) {
    return text::Number(static_cast<double>(PointsOf(dollars)), "N0");
}

std::vector<PrizeLine> PrizeLines(const std::vector<PriceDistribution>& ranges) {
    constexpr int kRanksListedSingly = 10;
    std::vector<PrizeLine> lines;
    for (const PriceDistribution& range : ranges) {
        const std::string price = PrizeDollarText(range.coins);
        // An upper end of zero marks a range of one rank.
        if (range.to == 0) {
            lines.push_back({std::to_string(range.from), price});
            continue;
        }
        // The loop leaves rank at the first one not yet listed: 8 to 15 gives 8, 9 and 10, then
        // "11-15". A range from 11 to 20 skips the loop and becomes "11-20".
        int rank = std::max(range.from, 1);
        for (; rank <= std::min(range.to, kRanksListedSingly); ++rank)
            lines.push_back({std::to_string(rank), price});
        if (rank <= range.to) lines.push_back({fmt::format("{}-{}", rank, range.to), price});
    }
    return lines;
}

int64_t PrizePoolTotal(const std::vector<PriceDistribution>& ranges) {
    int64_t total = 0;
    for (const PriceDistribution& range : ranges) total += range.coins;
    return total;
}

}  // namespace game

/*
 * Builds the table of resources once and looks figures up in it. For each count of wickets lost,
 * Build() takes the slopes of that column, copies the published rows as they are and draws the
 * rest with a cubic between the two published rows around them. Resource() then reads the finished
 * table.
 */
#include "game/match/older_modes/rain_dls_calculator.h"

#include <algorithm>
#include <cmath>

namespace game {

REGISTER(RainDLSCalculator);

namespace {

using Row = std::array<float, RainDLSCalculator::kWickets>;

/// The Standard Edition's own rows, by overs left.
constexpr std::array kPublishedOvers{0, 1, 10, 20, 50};
constexpr std::array<Row, kPublishedOvers.size()> kPublished{{
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {3.6f, 3.6f, 3.6f, 3.6f, 3.6f, 3.5f, 3.5f, 3.4f, 3.2f, 2.5f, 0},
    {32.1f, 31.6f, 30.8f, 29.8f, 28.3f, 26.1f, 22.8f, 17.9f, 11.4f, 4.7f, 0},
    {56.6f, 54.8f, 52.4f, 49.1f, 44.6f, 38.6f, 30.8f, 21.2f, 11.9f, 4.7f, 0},
    {100.0f, 93.4f, 85.1f, 74.9f, 62.7f, 49.0f, 34.9f, 22.0f, 11.9f, 4.7f, 0},
}};

/// The slopes of the monotone cubic through a column (Fritsch and Carlson, weighted for uneven
/// steps), which keep a rising curve rising.
std::array<float, kPublishedOvers.size()> Slopes(int wickets) {
    constexpr size_t n = kPublishedOvers.size();
    std::array<float, n - 1> step{}, secant{};
    for (size_t i = 0; i + 1 < n; ++i) {
        // The published rows are 1, 9, 10 and 30 overs apart, so the slopes must allow for uneven
        // steps.
        step[i] = static_cast<float>(kPublishedOvers[i + 1] - kPublishedOvers[i]);
        secant[i] = (kPublished[i + 1][wickets] - kPublished[i][wickets]) / step[i];
    }
    std::array<float, n> slope{};
    slope[0] = secant[0];
    slope[n - 1] = secant[n - 2];
    for (size_t i = 1; i + 1 < n; ++i) {
        // Where the column is flat on either side the slope stays 0, so the curve cannot bulge
        // past a level stretch. It also keeps a zero secant out of the division below.
        if (secant[i - 1] * secant[i] <= 0) continue;
        const float before = 2 * step[i] + step[i - 1], after = step[i] + 2 * step[i - 1];
        // A weighted harmonic mean, which leans to the gentler side. At 1 over left with no wicket
        // lost, secants 3.6 and 3.17 with weights 19 and 11 give about 3.43.
        slope[i] = (before + after) / (before / secant[i - 1] + after / secant[i]);
    }
    return slope;
}

float Drawn(int overs, int wickets, const std::array<float, kPublishedOvers.size()>& slope) {
    // Finds the published rows on either side; `overs` must not pass 50, or the search would run
    // off the end. For 30 overs i is 3, h is 30 and t is 1/3, which with no wicket lost draws
    // 73.1.
    size_t i = 0;
    while (kPublishedOvers[i + 1] < overs) ++i;
    const float h = static_cast<float>(kPublishedOvers[i + 1] - kPublishedOvers[i]);
    const float t = static_cast<float>(overs - kPublishedOvers[i]) / h;
    const float t2 = t * t, t3 = t2 * t;
    const float value =
        (2 * t3 - 3 * t2 + 1) * kPublished[i][wickets] + (t3 - 2 * t2 + t) * h * slope[i] +
        (-2 * t3 + 3 * t2) * kPublished[i + 1][wickets] + (t3 - t2) * h * slope[i + 1];
    return std::round(value * 10) / 10;
}

RainDLSCalculator::Table Build() {
    RainDLSCalculator::Table table{};
    for (int wickets = 0; wickets < RainDLSCalculator::kWickets; ++wickets) {
        const auto slope = Slopes(wickets);
        for (int overs = 0; overs < RainDLSCalculator::kOvers; ++overs) {
            const auto published = std::ranges::find(kPublishedOvers, overs);
            table[overs][wickets] = published != kPublishedOvers.end()
                                        ? kPublished[published - kPublishedOvers.begin()][wickets]
                                        : Drawn(overs, wickets, slope);
        }
    }
    return table;
}

}  // namespace

const RainDLSCalculator::Table& RainDLSCalculator::Resources() {
    // Built on the first call and shared by all calculators from then on.
    static const Table table = Build();
    return table;
}

bool RainDLSCalculator::IsPublishedRow(int oversLeft) {
    return std::ranges::find(kPublishedOvers, oversLeft) != kPublishedOvers.end();
}

float RainDLSCalculator::Resource(int oversLeft, int wicketsLost) const {
    // Out-of-range input takes the nearest edge: 60 overs left reads as 50, and -1 as 0.
    return Resources()
        .at(std::clamp(oversLeft, 0, kOvers - 1))
        .at(std::clamp(wicketsLost, 0, kWickets - 1));
}

}  // namespace game

/*
 * Provides the arithmetic of simulated innings: run rates, target scores, and random splits of a
 * total into shares. FragmentValues divides by weight, while LimitFragmentValues builds a total
 * from single balls and can miss the exact count or sum. VerifyValues forces a list to both.
 */
#include "game/batting/ai/auto_score.h"

#include <numeric>

#include "game/foundation/util/find.h"

namespace game {
namespace {

/// The runs of one ball, when `left` are still to come from `balls` more.
int DrawBall(int left, int balls, int maximum) {
    const int threeQuarters = math::RoundToInt(0.75 * maximum),
              half = math::RoundToInt(0.5 * maximum);
    // Once the planned balls are used up, or the rate needed is high, draws come from the top of
    // the range. With a maximum of 4, 10 left and 3 balls, 12 is enough but 9 is not, so the ball
    // gives 3 or 4.
    if (balls <= 0) return Random().Range(threeQuarters, maximum + 1);
    if (balls == 1 || balls * maximum <= left) return maximum;
    if (balls * threeQuarters <= left) return Random().Range(threeQuarters, maximum + 1);
    if (balls * half <= left) return Random().Range(half, maximum + 1);
    // With no hurry, two draws in three stay below half the maximum and the third may give
    // anything.
    return Random().Range(0, Random().Range(0, 3) == 0 ? maximum + 1 : half);
}

}  // namespace

REGISTER(AutoScore);

float AutoScore::GetDefaultRunRate(MatchOvers matchOvers, MatchDifficulty matchDifficulty) const {
    for (const DefaultRunRate& row : defaultRunRates) {
        if (row.matchOvers == matchOvers && row.matchDifficulty == matchDifficulty)
            return Random().Range(row.fromRunRate, row.toRunRate);
    }
    return 0;
}

float AutoScore::GetPotentialRunRate(int battingRank, int bowlingRank, float defaultRunRate) {
    // A batting side ranked 10 above the bowlers scores 10 percent faster: 6 becomes 6.6.
    return defaultRunRate * (1 + static_cast<float>(battingRank - bowlingRank) / 100);
}

float AutoScore::GetPotentialRunRate(int targetScore, int totalOvers) {
    return static_cast<float>(targetScore) / static_cast<float>(totalOvers);
}

int AutoScore::GetTargetScore(float potentialRunRate, int overs) {
    return math::CeilToInt(static_cast<float>(overs) * potentialRunRate);
}

int AutoScore::RandomizeTargetScore(int targetScore, int totalOvers, Innings innings) {
    constexpr std::pair<int, int> kSpreadUpToOvers[] = {
        {2, 5}, {5, 10}, {10, 15}, {20, 20}, {50, 25}};
    constexpr int kChaseCeiling = 6;
    // Takes the first row that is long enough, so 8 overs uses the spread of 15. Beyond 50 overs
    // the spread is 0.
    const auto row = std::ranges::find_if(
        kSpreadUpToOvers, [&](const auto& entry) { return totalOvers <= entry.first; });
    const int spread = row == std::end(kSpreadUpToOvers) ? 0 : row->second;
    // The upper end is excluded, so a chase adds at most 5 however long the match.
    return targetScore +
           Random().Range(-spread, innings == Innings::Second ? kChaseCeiling : spread);
}

std::vector<int> AutoScore::FragmentValues(int total, int fragmentCount, int parts) {
    std::vector<int> values(std::max(fragmentCount, 0));
    // Weights run from 1 to parts - 1, so parts of 2 makes them equal.
    for (int& weight : values) weight = Random().Range(1, parts);
    const int weights = std::reduce(values.begin(), values.end());
    // Each share is rounded up, so nothing is left over.
    int left = total;
    for (int& value : values) {
        // The cap stops the rounding from overspending: 10 split by three equal weights gives 4, 4
        // and 2.
        value = std::min(math::CeilToInt(static_cast<double>(value) * total / weights), left);
        left -= value;
    }
    return values;
}

std::vector<int> AutoScore::LimitFragmentValues(int total, int fragmentCount, int maximum,
                                                std::span<const int> omitValues) {
    constexpr int kLeastToDraw = 6;
    if (fragmentCount < 1) return {};
    // Draws that can only give nothing would never bring the total down.
    bool canScore = false;
    for (int runs = 1; runs <= maximum && !canScore; ++runs) canScore = !Holds(omitValues, runs);
    std::vector<int> values;
    int left = total;
    // Repeats whole rounds until fewer than 6 runs are left, so the list can outgrow
    // fragmentCount.
    while (left >= kLeastToDraw && canScore) {
        for (int drawn = 0; drawn < fragmentCount && left > 0; ++drawn) {
            int value = DrawBall(left, fragmentCount - static_cast<int>(values.size()), maximum);
            if (Holds(omitValues, value)) value = Random().Range(0, value);
            left -= values.emplace_back(value);
        }
    }
    if (std::ssize(values) >= fragmentCount) {
        // A negative remainder means that the last ball overshot, and nothing is added.
        values.front() += std::max(left, 0);
    } else {
        if (left > 0) values.push_back(left);
        // Balls not drawn are filled in as zeros.
        values.resize(fragmentCount);
    }
    return values;
}

std::vector<int> AutoScore::VerifyValues(std::vector<int> values, int total, int count) {
    if (count < 1) return {};
    values.resize(count);
    int excess = std::reduce(values.begin(), values.end()) - total;
    // A shortfall goes to one value at random; the loop below then cuts nothing.
    if (excess < 0) Random().Pick(values) -= excess;
    for (int& value : values) {
        // Excess is taken from the front without going below zero: 2, 6, 1 for a total of 5
        // becomes 0, 4, 1.
        const int cut = math::Clamp(excess, 0, value);
        value -= cut;
        excess -= cut;
    }
    return values;
}

int AutoScore::GetNotOutBatsmanId(const std::vector<int>& notOutIds, int strikerId,
                                  int nonStrikerId) {
    const bool hasStriker = Holds(notOutIds, strikerId);
    // Both ends are filled, so nobody is needed.
    if (hasStriker && Holds(notOutIds, nonStrikerId)) return -1;
    // Skips whoever is still in: with 3, 5 and 7 not out and only striker 3 at the crease, 5 comes
    // in.
    const auto found = std::ranges::find_if(
        notOutIds, [&](int id) { return id != (hasStriker ? strikerId : nonStrikerId); });
    return found == notOutIds.end() ? -1 : *found;
}

}  // namespace game

#pragma once

#include <vector>

#include "engine/core/random.h"

namespace game {

/// Which segment the local wheel stops on. The first spins of a period follow fixed odds, kept in
/// the stored settings, over the segments' weights.
class SpinOdds {
public:
    static constexpr auto kSpinCountKey = "FYR2_SpinCount";
    static constexpr auto kSpinEnabledKey = "FYR2_SpinEnabled";
    static constexpr auto kRecordKey = "FYR2_probabilityCheck";

    /// The first segment whose share of 1000, added up in order, passes the roll (0 to 999). Every
    /// roll finds one while any weight is above 0.
    static int WeightedPick(const std::vector<int>& chances, int roll);
    /// The segment of this spin, given the weighted pick; records it while the odds are fixed.
    static int Choose(int weighted, engine::RandomGenerator& random);
};

}  // namespace game

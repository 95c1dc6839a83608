#pragma once

#include <array>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// The resources of the Duckworth-Lewis method, in percent of a whole innings, by overs left (0
/// to 50) and wickets lost (0 to 10).
///
/// Partial: the published Standard Edition values held here are the rows of 0, 1, 10, 20 and 50
/// overs left. The other rows are drawn between those, column by column, by monotone cubic
/// interpolation (each column rises with the overs left and never overshoots its neighbours), so
/// they are close to the published table but are not its figures.
class RainDLSCalculator : public Behaviour {
public:
    static constexpr int kOvers = 51, kWickets = 11;
    using Table = std::array<std::array<float, kWickets>, kOvers>;

    /// The whole table, published rows and drawn ones.
    static const Table& Resources();
    /// Whether the row holds published figures, not drawn ones.
    static bool IsPublishedRow(int oversLeft);
    float Resource(int oversLeft, int wicketsLost) const;

    REFLECT(RainDLSCalculator);
};

}  // namespace game

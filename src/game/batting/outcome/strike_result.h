#pragma once

namespace game {

/// The result of a delivery: the runs it stands for, then the ball's flight. The numbers are
/// stored and exchanged.
enum class StrikeResult {
    bp_none,
    bp_escape,
    bp_bodyhit,
    bp_unconnected,
    bp_bowled,
    bp_nick,
    bp_close,
    bp0_defense,
    bp1_rolling,
    bp1_onebounce,
    bp2_rolling,
    bp4_rolling,
    bp4_oneboune,
    bp4_twobounce,
    bp6_flat,
    bp6_parabola,
    bp6_tower,
    bp6_longest,
    bpCatch_infield,
    bpCatch_outfield,
    bpCatch_keeper,
    bpCatch_slip,
    bpCatch_bowler,
    bp0_rolling,
    bp0_onebounce,
    bp3_rolling,
    bp3_loft,
    bp2_loft,
    bp1_loft,
    bp0_loft,
    bp_bowlerCatch,
    bp_FielderCatch,
    bp_FuserCatch,
};

constexpr bool IsFour(StrikeResult result) {
    return result >= StrikeResult::bp4_rolling && result <= StrikeResult::bp4_twobounce;
}

constexpr bool IsSix(StrikeResult result) {
    return result >= StrikeResult::bp6_flat && result <= StrikeResult::bp6_longest;
}

/// The runs that are run for it: 1 to 3, and 0 for everything else.
constexpr int RunsWithoutBoundary(StrikeResult result) {
    using enum StrikeResult;
    switch (result) {
        case bp1_rolling:
        case bp1_onebounce:
        case bp1_loft: return 1;
        case bp2_rolling:
        case bp2_loft: return 2;
        case bp3_rolling:
        case bp3_loft: return 3;
        default: return 0;
    }
}

}  // namespace game

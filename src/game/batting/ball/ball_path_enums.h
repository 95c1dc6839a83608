#pragma once

// How ball paths are classified. `BallPath` knows each by its own name too.
namespace game {

/// What a path stands for; the runs of a fielded ball come from it.
enum class BallpathType {
    Dot,
    Single,
    Double,
    Four,
    Sixer,
    Catch,
    Miss,
    Defense,
    Bowled,
    Bodyhit,
    LBW,
    FielderThrow,
    Triple,
    BowlerCatch,
    FielderCatch,
    CatchCelebration,
    BoundaryBounce,
    CatchDrop,
    FuserBoundaryCatchPath,
    None
};
enum class BallShotType { Stroke, Loft };
enum class BallpathDestination { Infield, Outfield, Slip, Boundary, Bowler, FielderDynamic };
enum class Ballpathbehaviour {
    NA,
    Rolling,
    OnePitch,
    DoublePitch,
    Direct,
    Direct_Flat,
    Direct_Parabola,
    Direct_Tower,
    Direct_Longest
};
enum class PickupAnimType { NA, Rolling, Knee, Stomach, Chest, FakeDive, FixedStunt, DynamicStunt };

}  // namespace game

#pragma once

// The words of a delivery. Their numbers are stored and exchanged; the classes that own them know
// them by their own names too.
namespace game {

enum class BowlingType {
    RightArmFast,
    RightArmMediumFast,
    LeftArmFast,
    LeftArmMediumFast,
    RightArmOffSpin,
    RightArmLegSpin,
    LeftArmOffSpin,
    LeftArmLegSpin
};

constexpr bool IsSpin(BowlingType type) {
    return type >= BowlingType::RightArmOffSpin;
}
constexpr bool IsFast(BowlingType type) {
    return type == BowlingType::RightArmFast || type == BowlingType::LeftArmFast;
}
constexpr bool IsRightArm(BowlingType type) {
    using enum BowlingType;
    return type == RightArmFast || type == RightArmMediumFast || type == RightArmOffSpin ||
           type == RightArmLegSpin;
}

/// The side of the stumps that the bowler passes.
enum class BowlingSide { Left, Right };

enum class BallLength { UnKnown, Yorker, Full, Good, Short, VeryShort };

/// The line of a delivery after it has pitched.
enum class BowlingDirection { Left_2, Left_1, Straight, Right_1, Right_2 };

/// What the computer means by a ball. The last four are its attack balls.
enum class BowlingDifficultyType {
    CasualBall,
    ToughBall,
    WicketBall_Bowled,
    WicketBall_OF_OffsideCatch,
    WicketBall_OF_LegsideCatch,
    WicketBall_OF_StraightCatch
};

/// A card that the opponent has put on one ball.
enum class BallNftTypes {
    None,
    NoPitchIndicatorBall,
    TwoFielderBall,
    HalfScorerBall,
    NoRunningBall,
    NoLoftBall
};

}  // namespace game

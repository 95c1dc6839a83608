#pragma once

#include <optional>
#include <string_view>

namespace game {

/// The values of a fielder's animator parameter "FielderAnimation". The names of the last twelve
/// are the ids of fielding cards.
enum class FielderAnimation {
    None = -1,
    Idle,
    Run,
    Catch_UpperHand,
    Catch_LowerHand,
    Pick_BallComing_1,
    RunToStop,
    Throw,
    FielderCelebration,
    ReadyToPick,
    Catch_Jump,
    Catch_Dive,
    Pick_Moving,
    Pick_BallComing_2,
    Pick_Idle_Ball,
    Pick_Sliding,
    Catch_And_Celebrate,
    Ready_Catch,
    Catch_And_Celebrate2,
    Pick_Side_Run,
    Pick_Side_Run_L,
    Pick_One_Hand_R,
    Pick_One_Hand_L,
    FielderCelebration2,
    FielderCelebration3,
    FielderCelebration4,
    FielderCelebration5,
    FielderCelebration6,
    FielderCelebration7,
    Catch_And_Celebrate3,
    InfieldDiveCatch,
    InfieldRunningCatch,
    InfieldLeftCatch,
    Birdcatcher,
    SoaringSpear,
    FruityDive,
    AerialAssault,
    FlyingSquirrelFinesse,
    SideflipParade,
    SupermanSnag,
    ShutoutSilencer,
    RocketSlider,
    BarrelRollStop,
    FusorOutFieldPembryCatch,
    KneelingSlider
};

inline constexpr std::string_view kFielderAnimationParameter = "FielderAnimation";

/// From `Birdcatcher` on they come from fielding cards. The last is acted by a prop at the rope.
enum class CatchType {
    UpperHandCatch,
    RunForwardDiveCatch,
    RunLeftDiveCatch,
    RunLeftDiveCatch2,
    InfieldDiveCatch,
    InfieldRunningCatch,
    InfieldLeftCatch,
    Birdcatcher,
    SoaringSpear,
    FruityDive,
    AerialAssault,
    FlyingSquirrelFinesse,
    SideflipParade,
    SupermanSnag,
    ShutoutSilencer,
    RocketSlider,
    BarrelRollStop,
    FuserOutFieldPembryCatch,
    KneelingSlider,
    FuserBoundaryCatches
};

enum class MovingDirection { TowardsThePitch, AwayFromThePitch };

enum class FieldingPositions {
    ThirdMan,
    Gully,
    Point,
    Offside,
    ExtraCover,
    MidOff,
    LongOff,
    MidOn,
    LongOn,
    MidWicket,
    DeepMidWicket,
    SquareLeg,
    DeepSquareLeg,
    FineLeg,
    DeepFineLeg,
    ShortThirdMan,
    Slip,
    Covers,
    DeepPoint,
    DeepExtraCover,
    LegGully,
    DeepGully,
    DeepLegGully,
    DeepBackwardPoint
};

/// `None` for the catch at the rope.
FielderAnimation AnimationOf(CatchType type);
/// The catch that a card's id names, in either enumeration's spelling.
std::optional<CatchType> CatchTypeOfId(std::string_view catchId);
bool IsSameCatchId(std::string_view a, std::string_view b);

}  // namespace game

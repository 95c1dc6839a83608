#pragma once

#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

enum class StuntType {
    NA,
    SingleHand_Jump_Miss_Catch,
    BoundaryLineCross_Stunt_Catch,
    RunForwardDive_Catch,
    RightDive_InfieldSave,
    HeadBothHands_Infield_Catch,
    LeftDive_InfieldSave,
    ForwardRunPick_Infield_Throw,
    RightRunPick_Infield_Throw,
    LeftRunPick_Infield_Throw,
    ChestPick_Outfield_Throw,
    ChestPick_Infield_Throw,
    Bowler_RightDive_Catch
};

/// One diving or leaping catch that a fielder knows.
struct Stunt {
    using StuntType = game::StuntType;

    StuntType stuntType{};
    std::string animation;
    /// When, in seconds, and where his hands meet the ball.
    float ballContactTime = 0;
    Ref<Node> ballContactPoint;

    REFLECT(Stunt, stuntType, animation, ballContactTime, ballContactPoint);
};

}  // namespace game

#pragma once

#include "engine/physics/collider.h"
#include "game/bowling_fielding/fielders/fielder_action.h"

namespace game {

/// The scene's values for a fielder's older chase: speeds, the body's trigger and grab points
/// with their squared ranges, the grabs in the ring, and the clips.
struct FielderChaseRig {
    /// Units a second.
    float forwardMoveSpeed = 60, backwardMoveSpeed = 30, takePositionSpeed = 30;
    /// Squared: he has arrived within it.
    float targetStopRange = 4;
    OptionalRef<Node> pickUpTriggerPoint, bodyCatchTriggerPoint, faceCatchTriggerPoint,
        overHeadTriggerPoint, overHeadGrabPoint;
    float pickUpGrabRange = 40, bodyCatchGrabRange = 30, faceCatchGrabRange = 30,
          overHeadGrabRange = 40;
    /// Held for the save and jump catches, which do nothing.
    OptionalRef<Node> saveBallSkidTriggerPoint, saveBallJumpTriggerPoint, catchBallJumpTriggerPoint;
    float saveBallSkidGrabRange = 0, saveBallJumpGrabRange = 0, catchBallJumpGrabRange = 0;
    OptionalRef<Node> catchOrSaveBallTriggerPoint;
    float catchOrSaveBallGrabRange = 30;
    /// The grabs in the ring, for pace and (the keeper only) for spin.
    std::vector<FielderAction> fastBallActions, slowBallActions;
    std::string slipFieldingAnimation = "ReadyToPick", slipBackToNormalAnimation = "stand_idle",
                longFieldingAnimation = "idle";
    std::vector<std::string> runForwardAnimationsStr{"RunCycle"};
    std::string runBackwardAnimationStr = "RunCycle", readyToCatchAnimationStr = "readyforCatch",
                stumpWaitAnimationStr = "stand_idle", overHeadCatchAnimationStr = "Catch_Jump";
    std::vector<std::string> ballSlipPickUpAnimationsStr{"Pick_BallComing_1"};
    /// Seconds until the ball counts as held.
    float ballSlipPickUpAnimationWaitTime = 0.5f, ballLongPickUpAnimationWaitTime = 0.75f,
          overHeadCatchAnimationWaitTime = 0.6f, longFielderCatchAnimationWaitTime = 0.6f,
          belowHeadCatchAnimationWaitTime = 0.6f;
    /// How far he walks on when he gives up.
    float giveUpDistance = 12;
    /// The keeper's and the bowler's reach.
    OptionalRef<Collider> keeperFieldRangeCollider, bowlerFieldRangeCollider;
    /// Faces down the pitch from behind the keeper's stumps.
    OptionalRef<Node> keeperZonePointer;

    REFLECT(FielderChaseRig, forwardMoveSpeed, backwardMoveSpeed, takePositionSpeed,
            targetStopRange, pickUpTriggerPoint, bodyCatchTriggerPoint, faceCatchTriggerPoint,
            overHeadTriggerPoint, overHeadGrabPoint, pickUpGrabRange, bodyCatchGrabRange,
            faceCatchGrabRange, overHeadGrabRange, saveBallSkidTriggerPoint,
            saveBallJumpTriggerPoint, catchBallJumpTriggerPoint, saveBallSkidGrabRange,
            saveBallJumpGrabRange, catchBallJumpGrabRange, catchOrSaveBallTriggerPoint,
            catchOrSaveBallGrabRange, fastBallActions, slowBallActions, slipFieldingAnimation,
            slipBackToNormalAnimation, longFieldingAnimation, runForwardAnimationsStr,
            runBackwardAnimationStr, readyToCatchAnimationStr, stumpWaitAnimationStr,
            overHeadCatchAnimationStr, ballSlipPickUpAnimationsStr, ballSlipPickUpAnimationWaitTime,
            ballLongPickUpAnimationWaitTime, overHeadCatchAnimationWaitTime,
            longFielderCatchAnimationWaitTime, belowHeadCatchAnimationWaitTime, giveUpDistance,
            keeperFieldRangeCollider, bowlerFieldRangeCollider, keeperZonePointer);
};

}  // namespace game

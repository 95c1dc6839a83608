#pragma once

// The words of batting. Their numbers are stored and exchanged.
namespace game {

/// The prefix names the button that plays it; `BattingController::IsLoftDrive` has the last word.
enum class PlayType {
    None,
    Stroke_FrontFootDefence,
    Stroke_BackFootDefence,
    Stroke_BackFootFrontPush,
    Stroke_LegGlance,
    Stroke_LateCut,
    Stroke_SquareCut,
    Stroke_SweepShot,
    Stroke_StraightDrive,
    Stroke_CoverDrive,
    Stroke_OffDrive,
    Stroke_OnDrive,
    Stroke_MidWicketPush,
    Stroke_UpperCut,
    Stroke_UpperPullShot,
    Stroke_LowerPullShot,
    Stroke_ReverseSweep,
    Stroke_Scoop,
    Stroke_Escape,
    Stroke_BackFootStraightDrive,
    Stroke_SquareDrive,
    Stroke_WideSquareCut,
    Stroke_LoftedSquareCut,
    Stroke_LoftedThirdManGlance,
    Loft_LoftedStraightDrive,
    Loft_FrontFootDefence,
    Loft_LoftedOnDrive,
    Loft_LoftedOffDrive,
    Loft_LoftedUpperCoverDrive,
    Loft_LoftedLowerCoverDrive,
    Loft_OnSideSlog,
    Loft_HelicopterShot,
    Loft_HookShot,
    Loft_DownTheTrackStraight,
    Loft_ReverseSweep,
    Loft_BackFootDefence,
    Loft_LateCut,
    Loft_SweepShot,
    Loft_UpperCut,
    Loft_Scoop,
    Loft_DownTheTrackOff,
    Loft_DownTheTrackOn,
    Loft_LoftedSweepShot,
    Loft_LoftedPullShot,
    Loft_SquareSlog,
    Loft_LoftedSquareCut,
    Loft_LoftedThirdManGlance,
    Stroke_LegSideFlick,
    Stroke_SlipEdge,
    Loft_TovikFineLeg,
    Loft_DownTheTrackFrontFootDefence,
    Loft_GolfShotOffSide,
    Loft_GolfShotLegSide,
    Loft_VardoLongOn,
};

/// How well a stroke was timed. The last three are only ever shown, never graded.
enum class ActionTime {
    TooEarly,
    Early,
    Good,
    Perfect,
    Okay,
    Late,
    TooLate,
    Null,
    OutOfRange,
    Missed
};
enum class ShotDirectionStatus { Poor, Good, Perfect };
enum class BodyPart { Head, Body, Leg };
enum class BatsmanMood { Shame, Frustrated, Proud };

/// The button of the shot at hand; Push until one is pressed.
enum class ShotType { Push, Stroke, Loft };
enum class FootWork { Front, Back, Advance, Leave };
enum class FieldCam { TopRightCam, TopLeftCam, BottomRightCam, BottomLeftCam };
enum class SV_FieldCam { RightTop, RightCentre, RightLower, LeftTop, LeftLower, LeftCentre };
/// A step of a swipe, and of the striker's shuffle.
enum class SwipeTouch { Begin, End, Up, Down, Right, Left };

}  // namespace game

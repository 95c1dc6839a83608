#pragma once

// The words that the sides of a match share. Their numbers are stored and exchanged. `MatchManager`
// knows each by its own name too.
namespace game {

/// Where a delivery stands. Bowled, Out, NotOut and OverComplete are never entered.
enum class BallState {
    Ready,
    BallDelivered,
    BallPlayed,
    BallCaught,
    Bowled,
    StumpHit,
    Boundary,
    Sixer,
    Out,
    NotOut,
    LBW_BodyHit,
    OverComplete
};

enum class BallResult {
    None,
    RunsSecured,
    BatsmanDefended,
    Wicket_BallCaught_Fielder,
    Wicket_BallCaught_Bowler,
    Wicket_BallCaught_Keeper,
    Wicket_Bowled,
    Wicket_StumpHit,
    Attempt_BallCaught,
    Attempt_StumpHit,
    Boundary,
    Sixer,
    Byes_Boundary,
    Byes_Sixer,
    Byes,
    BatsmanHurt_Body,
    BatsmanHurt_Head,
    Wide,
    NoBall,
    HitPads,
    LBW,
    BatsmanMissed
};

enum class BallType { None, GoodBall, NoBall, NoBallFreeHit, Wide, Bouncer };
/// Secured runs come off the bat; the others are extras.
enum class RunType { Secured, Byes, LegByes, Wide, NoBall };
enum class WicketType { Bowled, Caught, LBW, RunOut };
enum class Innings { First, Second };
/// What the user's side is doing.
enum class TeamRole { Batting, Bowling };
enum class ControlType { Auto, Manual };
enum class MatchOvers {
    Overs_50,
    Overs_20,
    Overs_15,
    Overs_10,
    Overs_5,
    Overs_4,
    Overs_3,
    Overs_2,
    Overs_1
};
enum class MatchDifficulty { Easy, Medium, Hard, Expert };
/// Why an innings ended.
enum class MatchResult {
    MatchTied,
    TotalOversComplete,
    WicketsComplete,
    ChallengeCompleted,
    ChallengeFailed,
    RunsComplete
};
enum class GameStatus { GameNotStarted, GameStarted, GameEnded };
/// The phase of an online match, which decides the room keys that are watched.
enum class CurrentGameState { GameStart, BowlerSelection, GamePlay, ResultScreen };
enum class WaitingMessageType {
    SyncingData,
    WaitForOpponent,
    FetchingResult,
    UserConnectionLost,
    OpponentConnectionLost
};

/// Upper is the striker's end, Lower the bowler's.
enum class StumpLocation { Upper, Lower };
enum class StumpHitType { SlowBall, FastBall, CloseHit, ThrowHit };

// These belong to the batting and the bowling side.
enum class ActionTime;
enum class BodyPart;
enum class ShotDirectionStatus;
enum class StrikeResult;
enum class BallLength;
enum class BowlingSide;
enum class BowlingType;

}  // namespace game

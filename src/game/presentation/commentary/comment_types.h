#pragma once

namespace game {

/// The cues of the spoken commentary. A member's name is that of its recordings.
enum class CommentTypes {
    WelcomeMessage,
    BowlerSelectionScreen,
    BeforeFirstBall,
    DotBall,
    OneRun,
    TwoRuns,
    ThreeRuns,
    FourRuns,
    SixRuns,
    DoubleRunsActivated,
    Bowled,
    FielderCatch,
    MatchTie,
    MatchWon,
    MatchLost,
    SuperOver,
    BackToBackBoundary,
    BackToBackWickets,
    BatsmanInjury,
    OpponentLeading,
    CatchDrop,
    DiveCatch,
    RightArmPace,
    RightArmMediumFast,
    RightArmLegSpin,
    RightArmOffSpin,
    LeftArmPace,
    LeftArmMediumFast,
    LeftArmLegSpin,
    LeftArmOffSpin,
    WellLeft,
    BowlerCatch,
    SpecialFour,
    SpecialSix,
    ThrillingVictory,
    CloseDefeat
};

/// As stored in the settings.
enum class Language { ENGLISH, TAMIL, HINDI };

}  // namespace game

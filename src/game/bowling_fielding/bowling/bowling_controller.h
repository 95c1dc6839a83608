#pragma once

#include <map>

#include "engine/core/ordered_map.h"
#include "engine/scene/behaviour.h"
#include "game/bowling_fielding/bowling/bowling_enums.h"
#include "game/foundation/players/match_player.h"
#include "game/match/match_enums.h"
#include "game/prelude.h"

namespace engine::ui {
class Group;
class Label;
}  // namespace engine::ui

namespace game {

class Ball;
class BallLengthIndicator;
class BattingController;
class Bowler;
class BowlerSelector;
class Bowling;
class BowlingDirectionPointer;
class BowlingOptionSelector;
class BowlingSideController;
class CameraManager;
class CatchPoint;
class FielderController;
class MatchManager;
class PitchIndicator;
class PitchTarget;
class ScoreController;
class XMLGamePlayers;
struct CricketPlayer;
enum class BallVariation;

/// Runs the bowling side: puts the over's bowler on, chooses the computer's delivery or takes the
/// user's, and walks the bowler aside to receive the return throw.
class BowlingController : public Behaviour {
public:
    using BallNftTypes = game::BallNftTypes;
    using BowlingDifficultyType = game::BowlingDifficultyType;

    static constexpr auto LEFT_ARM_BOWLER = "Left", RIGHT_ARM_BOWLER = "Right";
    static constexpr auto FAST_BOWLER = "fast", MEDIUM_FAST_BOWLER = "medfast";
    static constexpr auto LEG_SPIN_BOWLER = "legspin", OFF_SPIN_BOWLER = "offspin";
    static constexpr float FASTBOWL_FASTEST_BALL_IN_KMPH = 150.3f;
    static constexpr float MEDFASTBOWL_FASTEST_BALL_IN_KMPH = 135;
    static constexpr float SPINBOWL_FASTEST_BALL_IN_KMPH = 105;

    /// How many overs one bowler may have in a match of that length.
    struct BowlerOver {
        MatchOvers oversType{};
        int maxOvers = 0;

        REFLECT(BowlerOver, oversType, maxOvers);
    };
    struct BowlingRecord {
        Vec3 pitch;
        Ref<CatchPoint> target;
        Vec3 ballReleasePoint;
    };

    static inline Ref<BowlingController> _instance;

    Ref<Ball> ball;
    /// The active one of the two characters.
    Ref<Bowler> bowler;
    Ref<Node> bowlerRightHand;
    Ref<BowlerSelector> bowlerSelector;
    Ref<PitchIndicator> ballPitchIndicator;
    /// States of the bowler's animator, for a batsman who is bowled.
    std::vector<std::string> BowlingCelebrations;
    ControlType controlType{};
    MatchTeam bowlingTeam;
    int maxBowlerOvers = 0, captainId = 0;
    /// The user's own ball cards for the coming over, by the ball's number from 1.
    OrderedMap<int, int> BallNftDic;

    // ---- This over.
    int bouncerCount = 0, offSideBallCount = 0, legSideBallCount = 0, stumpBallCount = 0;
    /// The good balls, by their number.
    std::map<int, BowlingRecord> bowlingRecords;

    // ---- This ball.
    Ref<Bowling> lastBowling;
    BallNftTypes ballNftTypes{};
    BowlingDifficultyType bowlingDiffType{};
    BowlingSide bowlingSide{};
    BallLength ballLength{};
    Vec3 pitch;
    Ref<CatchPoint> target;
    bool isNoBall = false;

    // ---- Setting up.
    /// Gives `maxBowlerOvers`, which stays as it is for a length that is not listed.
    int SetMatchOvers(MatchOvers oversType);
    void ChooseTeam(TeamRole userTeam);
    void FetchPlayers(const XMLGamePlayers& gamePlayers);
    void SetControlType(ControlType value) { controlType = value; }
    void Enable(bool enable) { SetActive(enable); }

    // ---- Each over.
    void SelectBowler();
    void BowlerSelected(MatchPlayer player);
    /// The one at the mark becomes that player, man or woman, in his kind of bowling and his kit,
    /// which his side puts on too: the selection's first step, and that of a scene staged before
    /// any selection. Gives the record as he took it.
    MatchPlayer TakeTheMark(MatchPlayer player);
    /// In the World Cup.
    void BowlerSelected(const CricketPlayer& player);
    void UpdateBowlersInfo();
    void UpdateBowlerProfile(const MatchPlayer& profile);
    void OverComplete();

    // ---- Each ball, in order.
    void Reset();
    void Ready();
    void SetBowlerInitPos();
    void StartBowling();
    void BowlingSideChanged(BowlingSide side);
    void BowlerDecidedBallPitchAndDirection(Ref<Ball> delivered, Vec3 pitchPoint,
                                            Ref<CatchPoint> catchPoint, BowlingType type);
    void BallDelivered(Ref<Ball> delivered, bool noBall, Ref<Bowling> bowling);
    void BallFaced();
    /// Walks him aside.
    void MoveBowler(Vec3 endPoint);
    void StopMoveBowler();
    void Bowled();
    void SetBallComplete(int ballNumber, BallType ballType, int runs);
    /// For a replay.
    void RebowlLastBall(float delay);

    // ---- When the user bowls.
    void BowlingOptionSelected(BallVariation option);
    void ManualBowlingPitchAndDirectionSelected(Vec3 pitchPoint, BowlingDirection direction);
    void BowlingSpeed(float ratio, bool noBall);
    void SetManualBowlingStrategy();

    void BallNftTest(int card);
    void FieldResetDelay();
    Routine ShowAndHideBallSpeed();
    void CutSceneBowlerWarmUpBegin(NodeOf place);
    void CutSceneBowlerWarmUpEnd();
    void CutSceneBowlerSledgingBatsmanBegin();
    void CutSceneBowlerSledgingBatsmanEnd();

    bool IsAIBowling() const;
    static bool IsSpinBowling(BowlingType type) { return IsSpin(type); }
    BowlingType GetBowlingType() const;
    bool IsBouncerBall() const { return ballLength == BallLength::VeryShort; }
    bool IsNickEligibleBall() const { return ballLength >= BallLength::Full; }
    bool IsAttackBall() const {
        return bowlingDiffType >= BowlingDifficultyType::WicketBall_Bowled;
    }
    bool IsNoBall() const { return isNoBall; }
    Vec3 GetPitchPointLocation() const;
    /// Km/h.
    float GetLastBallSpeed() const;
    int GetBouncersCount() const { return bouncerCount; }
    /// The side's id.
    const std::string& GetTeamName() const { return bowlingTeam.id; }
    const std::string& GetCountryName() const { return bowlingTeam.country; }
    Asset<Sprite> GetFlag() const { return bowlingTeam.flag; }
    MatchTeam GetTeam() const { return bowlingTeam; }
    Ref<Bowler> GetBowler() const { return bowler; }
    Ref<Bowling> GetLastBowling() const { return lastBowling; }
    Ref<Bowling> BowlingOf(BowlingType type) const {
        return bowlings.at(static_cast<size_t>(type));
    }

private:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    void SetBowlerCharacter(bool female);
    void SetBowlerProfile(const MatchPlayer& player);
    void SetBallNft();
    void WalkAside();
    Routine Rebowl(float delay);
    std::string SpeedText() const;

    void AutoBowl();
    void SetAIBowlingStrategy();
    BowlingDifficultyType DifficultyAgainstTheRunRate() const;
    Ref<PitchTarget> GetFYRLiveAIPitchTarget(BowlingType type) const;
    Ref<PitchTarget> ChoosePitchTarget();
    bool IsSuperOverWicketBall() const;
    bool IsWicketBall() const;
    void AimAt(Vec3 pitchPoint, BowlingDirection direction);
    void PlayBowlingCamera();
    void StartManualBowling();
    void ShowBallPitchIndicator();

    Ref<Bowler> _maleBowler, _femaleBowler;
    /// In the order of `BowlingType`.
    std::vector<Ref<Bowling>> bowlings;
    std::vector<BowlerOver> bowlerOvers;
    Ref<BallLengthIndicator> ballLengthIndicator;
    Ref<BowlingDirectionPointer> bowlingDirectionPointer;
    Ref<BowlingSideController> leftSideBowling, rightSideBowling;
    Ref<BowlingOptionSelector> bowlingOptionSelector;
    Ref<MatchManager> matchManager;
    Ref<ScoreController> scoreController;
    Ref<CameraManager> cameraManager;
    Ref<BattingController> battingController;
    Ref<FielderController> fieldingController;
    Ref<ui::Label> BallSpeed_FYRLive;
    OptionalRef<ui::Group> BallSpeedLabel;
    OptionalRef<ui::Label> BallSpeedText;

    TeamRole team{};
    float FASTEST_BALL_IN_KMPH = FASTBOWL_FASTEST_BALL_IN_KMPH;
    /// The run rate that the user's side is expected to reach.
    float MYTEAMPOTRR = 0;
    int casualBallsCount = 0;
    /// Of the last ball that the user bowled; the computer uses it too.
    float bowlingSpeedRatio = 0;
    bool playedReceiveAnimation = false, isBowlerMoving = false;
    Vec3 bowlerMoveStartPos, bowlerMoveEndPos;
    float bowlerMoveTimer = 0;
    RoutineHandle rebowlLastBallCoroutine;

    REFLECT(BowlingController, ball, bowler, bowlerSelector, ballPitchIndicator,
            BowlingCelebrations, controlType, bowlingDiffType, bowlingSide, _maleBowler,
            _femaleBowler, bowlings, bowlerOvers, ballLengthIndicator, bowlingDirectionPointer,
            leftSideBowling, rightSideBowling, bowlingOptionSelector, matchManager, scoreController,
            cameraManager, battingController, fieldingController, BallSpeed_FYRLive, BallSpeedLabel,
            BallSpeedText, BallNftTest, FieldResetDelay, StopMoveBowler, ShowAndHideBallSpeed);
};

}  // namespace game

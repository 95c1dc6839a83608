#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "game/batting/controller/shot_table.h"
#include "game/batting/outcome/special_shot_set.h"
#include "game/batting/outcome/strike_result.h"
#include "game/foundation/players/match_player.h"
#include "game/match/match_enums.h"

namespace game {

class AIBattingController;
class Ball;
class BallPath;
class Batsman;
class BatsmanSelector;
class BattingJoystickPad;
class BowlingController;
class ConfidenceMeter;
class ConfidenceMeterUI;
class CreaseDetector;
class FielderController;
class MatchManager;
class ScoreController;
class ShotIndicator;
class StrikeController;
class StumpController;
class SwipeController;
class XMLGamePlayers;

/// The batting side of a match: its two batsmen, the shot that each direction plays, and the way
/// of every contact to the strike controller and on to the director. See docs/batting.md.
class BattingController : public Behaviour, public SpecialShotSet {
public:
    using PlayType = game::PlayType;
    using Shot = ShotSector;
    using ShotProperty = game::ShotProperty;
    using DropShotsProperty = game::DropShotsProperty;
    enum class Mode { StrikerOnly, Partnership, AIPartner };

    static constexpr int MAX_RUN_TAKES_PER_BALL = 4;
    static constexpr int BATTING_TEAM_COMMON_CELEBRATION = 1, BATTING_TEAM_NAGIN_CELEBRATION = 2;

    static inline Ref<BattingController> instance;
    /// A special shot connected: its id, where, and the ball.
    static inline Event<const std::string&, Vec3, Ref<Node>> OnSpecialShotPlayed;

    Ref<BattingJoystickPad> battingJoystickController;
    Ref<StrikeController> strikeController;
    Ref<StumpController> stumpController;
    Ref<MatchManager> matchManager;
    Ref<ScoreController> scoreController;
    Ref<BowlingController> bowlingController;
    Ref<FielderController> fielderController;
    Ref<ShotIndicator> shotIndicator;
    Ref<AIBattingController> aiBattingController;

    /// The two figures, and the roles that they take when they are readied.
    Ref<Batsman> batsman1, batsman2, striker, nonStriker;
    Ref<Node> strikerPlace, nonStrikerPlace;
    std::vector<Shot> shotsList;
    std::vector<PlayType> loftPlayTypes, strokePlayTypes;

    MatchTeam battingTeam;
    PlayerList players = MakePlayerList();
    TeamRole team{};
    ControlType controlType{};
    Mode mode = Mode::Partnership;
    BowlingSide bowlingSide{};

    // ---- The ball at hand.

    BallLength ballLength{};
    BowlingType bowlingType{};
    bool ballDelivered = false, ballFaced = false, batsmanReady = false;
    /// Set by the director once the stroke is reported.
    bool hasBallConnected = false;
    bool batsmanHurt = false, batsmanHitByBall = false, ballReachedBoundary = false;
    bool restoreBatsmen = false, isOverComplete = false, isNickAllowed = true;
    Vec3 ballImpactPoint, ballStrikePoint;
    StrikeResult lastStrikeResult{};
    float _fShotAngle = 180;
    std::string currentSpecialShotId;
    DropShotsProperty currentlyUsedShot;
    /// Runs started, and runs completed.
    int runsMade = 0, runsTaken = 0;
    bool isRunMade = false;

    // ---- One delivery, in order.

    void Ready();
    void StartBatting() { batsmanReady = true; }
    void SetBatsmanNotReady() { batsmanReady = false; }
    void MoveStriker(SwipeTouch direction);
    void BowlerDecidedBallPitchAndDirection(Ref<Ball> ball, Vec3 pitch, Vec3 target,
                                            BallLength length, BowlingType type, bool freeHit);
    void BallDelivered(Ref<Ball> ball, bool noball);
    /// The user's shot. Ignored unless the ball is on its way. One that comes after the ball was
    /// decided without a stroke is none, but the bar shows it, once, as too late.
    void PlayShot(float swipeAngle);
    /// A loft of the game's choosing: -1 is to the left of the screen, 1 to the right.
    void PlayShot_FYRLive(int direction);
    void PlayShot(Vec3 ballPitch, Vec3 ballTarget, BallLength length, int direction);
    void OnDirectionButtonClick(bool isLeft) { PlayShot_FYRLive(isLeft ? -1 : 1); }
    /// The bat has met the ball.
    void Strike(Batsman& batsman, Ref<Ball> ball, Vec3 hitPosition, ActionTime actionTime,
                PlayType playType, float shotAngle, const std::string& animationName);
    void BallMissed();
    void BallLeft();
    void BatsmanHitByBall(Ref<Ball> ball, BodyPart bodyPart, Vec3 impactPoint);
    void BallFaced();
    void BallCaughtByFielder(NodeOf fielder, Ref<Ball> ball);
    void BallReachedBoundary(Ref<Ball> ball);
    void SetBallComplete(int ballNumber, BallType ballType, int runs);
    void Reset();
    void OverComplete();
    void InningsComplete();

    // ---- Shots.

    PlayType GetPlayType(float swipeAngle, bool isLoft, bool isLeftHandBatsman) const;
    std::vector<PlayType> GetShotsForAngles(BallLength length, float fromAngle,
                                            float toAngle) const {
        return shot_table::ForSector(shotsList, length, fromAngle, toAngle);
    }
    std::vector<PlayType> GetShotsForAngles(BallLength length, float shotAngle) const {
        return shot_table::ForAngle(shotsList, length, shotAngle);
    }
    bool IsLoftDrive(PlayType playType) const;
    /// A shift key is held.
    static bool IsLoftDrive();
    static bool IsDefence(PlayType playType);
    /// The third bouncer of an over and those after it are there to be hit.
    bool IsPunishableBouncer() const;
    static int getTargetScore(ActionTime actionTime);
    static std::string GetSpecialShotId(std::string_view animation);
    void SetVariableTimeFactorBasedOnBatsmanPower(float factor);

    // ---- The side and its pair.

    void Enable(bool enable) { SetActive(enable); }
    void ChooseTeam(TeamRole role);
    void FetchPlayers(Ref<XMLGamePlayers> gamePlayers) { FetchPlayers(gamePlayers, team); }
    void FetchPlayers(Ref<XMLGamePlayers> gamePlayers, TeamRole playerTeam);
    void StartInnings();
    void SelectBatsman(bool enableSelection) {
        SelectBatsman(enableSelection, team == TeamRole::Batting);
    }
    void SelectBatsman(bool enableSelection, bool enableManualSelection);
    void BatsmenSelected(const MatchPlayer& strikerProfile, const MatchPlayer& nonStrikerProfile);
    void NewBatsmanSelected(const MatchPlayer& batsman);
    void AssignFaceToOpeningBatsmen(const MatchPlayer& strikerProfile,
                                    const MatchPlayer& nonStrikerProfile);
    void UpdateBatsmenScore();
    /// Makes the man's or the woman's figure `batsman1`, by the user's batting card.
    void SetBatterCharacter();
    void SetStriker(Ref<Batsman> batsman);
    void SetNonStriker(Ref<Batsman> batsman);
    void SetStrikerAndNonStriker();
    void SetBattingPower(const MatchPlayer& bowler);
    void SetMode(Mode value);
    void SetControlType(ControlType value);
    void SetAIBatsmenCapabilities(bool isAI);
    void ConfigureAIPartner(int userBatsmanId);
    void BatsmanMoving(const Batsman& batsman);
    void SetShadows();
    void PlayStrikerIdleAnim();

    Ref<Batsman> GetBatsman(int index) const { return index == 1 ? batsman1 : batsman2; }
    /// The one who is bound for that end.
    Ref<Batsman> GetBatsman(StumpLocation end) const;
    Ref<Batsman> GetStriker() const { return striker; }
    Ref<Batsman> GetNonStriker() const { return nonStriker; }
    PlayerList GetBatsmenList() const { return players; }
    const MatchTeam& GetTeam() const { return battingTeam; }
    std::string GetTeamName() const { return battingTeam.id; }
    std::string GetCountryName() const { return battingTeam.country; }
    Asset<Sprite> GetFlag() const { return battingTeam.flag; }
    /// From 1; the last place for an unknown id.
    int GetBattingOrder(int batsmanId) const;

    // ---- Running, which only the older modes offer.

    void Run();
    bool CanReRun() const;
    void CancelRun();
    bool CanCancelRun() const;
    bool AreBatsmenRunning() const;
    bool canDive() const;
    bool isRunRelax() const;
    void PlayIdleForBatsmen();
    int GetRunningBtwWicketsRuns() const { return runsMade; }
    /// Two arrivals make a run.
    void BatsmanReachedCrease();
    void OverThrow();
    void BallThrownToStump();
    void BallReachedGaurd() { BallThrownToStump(); }
    void StumpHit();
    void BallHitStumpReaction();
    void BallMissedByFielder();
    bool CanFielderCatchBall() const;
    StumpLocation GetRunOutTargetStump(NodeOf fielder) const;
    bool BatsmanInsideCrease(StumpLocation end) const;
    double BatsmanCreaseEnterTime(StumpLocation end) const;
    /// Squared, from the tip of the bat.
    float BatsmanCreaseDistance(StumpLocation end) const;
    float BatsmanCreaseDistance(const Batsman& batsman) const;
    void RestoreBatsmen();
    void SwapBatsmen();
    void SwapBatsmenForFYRLive();
    void BowlerSideChanged(BowlingSide side);

    Vec3 StrikerCreaseBegin() const { return strikerCreaseBegin->Position(); }
    Vec3 StrikerCreaseEnd() const { return strikerCreaseEnd->Position(); }
    Vec3 NonStrikerCreaseBegin() const { return nonStrikerCreaseBegin->Position(); }
    Vec3 NonStrikerCreaseEnd() const { return nonStrikerCreaseEnd->Position(); }
    Vec3 StrikerReachBegin() const { return strikerReachBegin->Position(); }
    Vec3 StrikerReachEnd() const { return strikerReachEnd->Position(); }
    Vec3 NonStrikerReachBegin() const { return nonStrikerReachBegin->Position(); }
    Vec3 NonStrikerReachEnd() const { return nonStrikerReachEnd->Position(); }

    // ---- What the others know.

    bool IsBallCaughtOut() const { return lastStrikeResult == StrikeResult::bp_nick; }
    bool IsBallTooClose() const {
        return IsBallCaughtOut() || lastStrikeResult == StrikeResult::bp_close;
    }
    Ref<BallPath> GetCurrentBallPath() const;
    int GetCurrentOutcome() const;
    Vec3 GetPitchTargetPos() const;
    bool IsSpinBowling() const;
    int GetBouncersCount() const;
    bool IsMultiplayerMode() const;
    bool IsFirstBall() const;
    bool IsChasing() const;
    float GetCurrentRunRate() const;
    int GetBallsRemaning() const;
    int GetBatsmanRuns(int id) const;
    bool IsCurrentBatsmanQuotaOver(int id, int runs) const;
    int GetCurrentBatsmanQuotaRuns(int id) const;
    void ImproveStrikerConfidence();
    float GetCurBatsmanConfidence() const;

    // ---- Reviews and cut-scenes. An id names the striker, or else the non-striker.

    void StartDRS();
    void StopDRS();
    void AppealDRS();
    void CutSceneBatsmenEntryBegin();
    void CutSceneBatsmenEntryEnd();
    void CutSceneBatsmanExitBegin(int id, BatsmanMood mood);
    void CutSceneBatsmanExitEnd(int id);
    void CutSceneRetireBatsmanExitBegin(int id);
    void CutSceneRetireBatsmanExitEnd(int id) { CutSceneBatsmanExitEnd(id); }
    void CutSceneBatsmanEnterBegin(int id);
    void CutSceneBatsmanEnterEnd(int id);
    void CutSceneRetireBatsmanEnterBegin(int id);
    void CutSceneRetireBatsmanEnterEnd(int id) { CutSceneBatsmanEnterEnd(id); }
    void CutSceneNonRetireBatsmanEnterBegin(int id);
    void CutSceneStrikerRelaxingBegin();
    void CutSceneStrikerRelaxingEnd();
    void CutSceneBatsmenDiscussionBegin();
    void CutSceneBatsmenDiscussionEnd();
    void CutSceneBatsmenExitNeutralBegin();
    void CutSceneBatsmenExitNeutralEnd();
    void CutSceneMatchWon(Ref<Node> stump);
    void CutSceneMatchLost();
    void CutSceneHandShake();
    /// These four do nothing for an id that neither batsman has.
    void CutSceneBatsmanHalfCenturyBegin(int id);
    void CutSceneBatsmanHalfCenturyEnd(int id);
    void CutSceneBatsmanFullCenturyBegin(int id, int variant);
    void CutSceneBatsmanFullCenturyEnd(int id);
    void CutSceneStrikerOut();
    void CutSceneStrikerReactingToSledgingBegin();
    void CutSceneStrikerReactingToSledgingEnd();

    /// The user may still start a stroke at this ball.
    bool CanUserPlay() const;
    /// The ball was delivered and has been decided without a stroke: left, bowled, or gone by.
    bool IsDecidedUnplayed() const;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    std::array<Ref<Batsman>, 2> Both() const { return {batsman1, batsman2}; }
    Ref<Batsman> PartnerOf(const Ref<Batsman>& batsman) const {
        return batsman == batsman1 ? batsman2 : batsman1;
    }
    Ref<Batsman> MarkedNonStriker() const;
    Ref<Batsman> StrikerOrElse(int id) const;
    Ref<Batsman> WithId(int id) const;
    Ref<CreaseDetector> CreaseAt(StumpLocation end) const;
    void LoadSpecialShots();
    void ChooseNonStrikerPlace(BowlingSide side);
    void ShowMarkers();
    void Invoke_BallMissIndicator();
    void HideCards();
    void ShowTooLate();

    Ref<Batsman> _maleStrikerBatter, _femaleStrikerBatter;
    Ref<BatsmanSelector> batsmanSelector;
    OptionalRef<SwipeController> swipeController;
    OptionalRef<ConfidenceMeter> confidenceMeter;
    OptionalRef<ConfidenceMeterUI> confidenceMeterUI;
    /// For hit triggers that are not part of the figures: follows the striker and his hand.
    OptionalRef<Node> hitTriggersHolder;
    OptionalRef<Node> obj_LeftArrow, obj_RightArrow;
    Ref<Node> nonStrikerPlaceLeft, nonStrikerPlaceRight;
    Ref<Node> strikerCreaseBegin, strikerCreaseEnd, nonStrikerCreaseBegin, nonStrikerCreaseEnd;
    Ref<Node> strikerReachBegin, strikerReachEnd, nonStrikerReachBegin, nonStrikerReachEnd;
    Ref<CreaseDetector> strikerCreaseDetector, nonStrikerCreaseDetector;

    int playerControlledBatsmanId = -1;
    float runsCount = 0;
    /// A press of the ball at hand came after it was decided, and the bar has said so.
    bool latePressShown = false;
    Vec3 fyrLive_Pitch, fyrLive_Target;

    REFLECT(BattingController, dropShotProperty, defaultProperty, testproperty,
            battingJoystickController, strikeController, stumpController, matchManager,
            scoreController, bowlingController, fielderController, shotIndicator,
            aiBattingController, batsman1, batsman2, striker, nonStriker, strikerPlace,
            nonStrikerPlace, shotsList, loftPlayTypes, strokePlayTypes, controlType, mode,
            bowlingSide, _maleStrikerBatter, _femaleStrikerBatter, batsmanSelector, swipeController,
            confidenceMeter, confidenceMeterUI, hitTriggersHolder, obj_LeftArrow, obj_RightArrow,
            nonStrikerPlaceLeft, nonStrikerPlaceRight, strikerCreaseBegin, strikerCreaseEnd,
            nonStrikerCreaseBegin, nonStrikerCreaseEnd, strikerReachBegin, strikerReachEnd,
            nonStrikerReachBegin, nonStrikerReachEnd, strikerCreaseDetector,
            nonStrikerCreaseDetector, OnDirectionButtonClick, Run, CancelRun,
            Invoke_BallMissIndicator, HideCards);
};

}  // namespace game

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "game/match/director/match_records.h"
#include "game/match/match_enums.h"
#include "game/match/match_mode.h"
#include "game/match/older_modes/weather.h"
#include "game/match/score/match_statistics.h"
#include "game/match/score/score_controller.h"
#include "game/prelude.h"

namespace engine {
class Animator;
class Light;
namespace ui {
class Label;
class Rect;
}  // namespace ui
}  // namespace engine

namespace game {

class AutoScore;
class Ball;
class BallPath;
class BatsmanEnterCutScene;
class BattingController;
class BowlerSelector;
class Bowling;
class BowlingController;
class CameraManager;
class CatchPoint;
class CommentryManager;
class Curtain;
class DugoutManager;
class EmojiPanel;
class Fielder;
class FielderController;
class IntelligentScorer;
class MultiplayerGameManager;
class PremiumAssetsData;
class SoundManager;
class StadiumManager;
class Stump;
class StumpController;
class JoystickController;
class WaitingPanel;
class XMLGamePlayers;
struct CricketPlayer;
enum class PremiumTeam;

/// Directs one match: sets the sides up, follows each ball from the run-up to its result, keeps in
/// step with the opponent, and ends the over and the innings. See docs/match.md.
class MatchManager : public Behaviour {
public:
    using State = BallState;
    using BallResult = game::BallResult;
    using BallType = game::BallType;
    using RunType = game::RunType;
    using WicketType = game::WicketType;
    using Innings = game::Innings;
    using Team = TeamRole;
    using ControlType = game::ControlType;
    using MatchOvers = game::MatchOvers;
    using MatchDifficulty = game::MatchDifficulty;
    using MatchResult = game::MatchResult;
    using GameStatus = game::GameStatus;
    using CurrentGameState = game::CurrentGameState;
    using WaitingMessageType = game::WaitingMessageType;
    using PremiumTeam = game::PremiumTeam;
    using TeamScoreInfo = game::TeamScoreInfo;
    using BALL_RESULT_CALLBACK = std::function<void()>;

    static constexpr auto PP_TOTAL_WICKETS = "TOTAL_WICKETS";
    static constexpr int CAREER_BATSMAN_ID = 6;

    static inline Ref<MatchManager> Instance;
    /// Once a ball, when it has been put away and before the next is prepared.
    static inline Event<> OnBallReset;
    /// The controls that the guide of a first match points at.
    struct TaughtControls {
        Ref<Node> direction, loft, stroke, doubleRuns;
    };
    /// Before every online ball, until the guide has stored that it is done.
    static inline Event<const TaughtControls&> OnControlsToTeach;

    // ---- The rest of the scene.

    Ref<ScoreController> scoreController;
    Ref<BattingController> battingController;
    Ref<BowlingController> bowlingController;
    Ref<FielderController> fielderController;
    Ref<StumpController> stumpController;
    Ref<AutoScore> autoScore;
    Ref<Ball> ball;
    Ref<CameraManager> cameraManager;
    Ref<SoundManager> soundManager;
    Ref<StadiumManager> stadiumManager;
    Ref<MultiplayerGameManager> mpGameManager;
    Ref<XMLGamePlayers> xmlGamePlayers;
    Ref<Curtain> curtain;
    Ref<BowlerSelector> bowlerSelector;
    OptionalRef<CommentryManager> commentryManager;
    OptionalRef<DugoutManager> dugoutManager;
    OptionalRef<JoystickController> joystickController;
    OptionalRef<PremiumAssetsData> premiumAssets;

    // ---- Settings.

    int matchFormat = 1, totalOvers = 0, totalWickets = 0, targetRuns = 0;
    /// As stored, from 1.
    int difficulty = 1;
    MatchOvers matchOvers{};
    MatchDifficulty matchDifficulty{};
    std::string playerTeamId, oppoTeamId;
    Innings innings{};
    Team playerTeam{};
    GameStatus gameStatus{};

    // ---- The ball in play.

    BallType ballType{};
    bool freeHit = false, hasMatchStarted = false;
    bool batsmanJustCaughtOut = false, ballJustReachedBoundary = false;
    /// By the count of balls when they were recorded.
    std::map<int, std::vector<BallResult>> ballResults;
    std::vector<int> fieldersInvolved;
    BowlingType currBowlingType{};
    /// Which of the bowler's three introductions is playing.
    int randomVal = 0;

    // ---- The exchange with the opponent.

    CurrentGameState currentGameState{};
    /// The summary of the last ball.
    std::string contentData;
    bool propsSaving = false, waitingForData = false;
    /// The room holds this player's, or the opponent's, entry for the current phase.
    bool myGpDataReady = false, oppoGpDataReady = false;

    bool isCameraEffectsPlaying = false, isSelectNewBatsmen = false, isInstructionPopUp = false;
    bool useVisualJoystick = false;
    Weather weather;

    State CurrentState() const { return state; }
    void SetCurrentState(State value);
    /// Every state of this ball so far.
    const std::vector<State>& States() const { return states; }
    /// The ball just played completed an over.
    bool IsOver() const;
    /// Against a bot's score or another player; the World Cup counts too.
    bool IsMultiplayerMode() const;
    bool IsPlayerTeamBatting() const { return playerTeam == Team::Batting; }
    bool IsPlayerTeamBowling() const { return playerTeam == Team::Bowling; }
    bool IsAITeamBatting() const { return IsPlayerTeamBowling(); }
    bool IsFreeHit() const { return freeHit; }
    bool IsRaining() const { return weather.isRaining; }
    int GetCurrentMatchFormat() const { return matchFormat; }
    int GetCurrentMatchOvers() const { return totalOvers; }
    Innings GetCurrentInnings() const { return innings; }
    Ref<IntelligentScorer> GetIntelligentScorer() const { return _intelligentScorer; }

    // ---- Setting up, in the order in which it happens.

    void LoadMatchSetting();
    /// Loads the ground; the match begins when it stands.
    void OpenCurtain();
    static std::string Get_StadiumAddress();
    void EnableGameScene(bool enable);
    void PlayerChooseTeam(Team team, Innings whichInnings, bool hotUpdate);
    void BatsmenSelected(const MatchPlayer& striker, const MatchPlayer& nonStriker,
                         ControlType controlType);
    void NewBatsmanSelected(const MatchPlayer& newBatsman, const MatchPlayer& oldBatsman,
                            ControlType controlType);
    void OnExpire_IntroCutscene();
    void ShowBowlerSelections();
    /// With `hotUpdate` only his profile is refreshed.
    void BowlerSelected(const MatchPlayer& bowlerProfile, BowlingType bowlingType,
                        ControlType controlType, bool hotUpdate);
    void BowlerSelected(const CricketPlayer& bowler, BowlingType bowlingType, bool wcLastball);
    void ShowBowlerIntro(BowlingType bowlingType);
    void GameReady();
    /// Before every ball.
    void Ready();
    void StartPlay();
    void PlayerAutoPlay(bool isAutoPlay);
    void EnableEmojiPanel(bool enable);

    // ---- One delivery.

    void BowlerDecidedBallPitchAndDirection(Ref<Ball> delivered, Vec3 pitch, Ref<CatchPoint> target,
                                            BallLength length, BowlingType bowlingType);
    void BowlerSideChanged(BowlingSide side);
    void BallDelivered(Ref<Ball> delivered, bool noball, Ref<Bowling> bowling);
    void BallPlayed(Ref<Ball> played, bool isLoft, float shotAngle, StrikeResult strikeResult,
                    Ref<BallPath> curBallPath, float curBallAngle);
    void BallLeftByBatsman();
    void BallFaced(bool isShowFielderCam);
    void BallOutOfPitch() { BallFaced(true); }
    void BallReached();
    void BallBodyHit_FYRLive(Ref<Ball> hit, BodyPart bodyPart);
    void BallReachedBoundary(Ref<Ball> crossed);
    bool HasBallReachedBoundary() const;
    void BallCaughtByFielder(Ref<Fielder> fielder, Ref<Ball> caught);
    void StumpHit(Ref<Stump> stump, Ref<Ball> hitBy);
    void CheckRunOut(Ref<Stump> stump);
    void OverThrow(Ref<Ball> overthrown);
    /// The ball is back with the bowler: books the runs of its path. May be invoked by name.
    void SetBallResult();
    /// Records the results, and goes on with `callback` unless a newer result replaces it.
    void RecordBallResult(BALL_RESULT_CALLBACK callback, float callDelay,
                          const std::vector<BallResult>& results);
    void AddRuns(int runs);
    Score::BatsmanScore Wicket(int batsmanId, WicketType wicketType);
    void SetStriker(int id) { scoreController->SetStriker(id); }
    void SetNonStriker(int id) { scoreController->SetNonStriker(id); }
    Streaks CheckHatrick() const;

    // ---- Between two balls.

    /// Closes the ball. Each way that a ball can end must come here exactly once.
    void BeginNextBall();
    void BeginNextBallCallback();
    /// The opponent's ball has been shown.
    void BeginNextBallPart2();
    /// Ends the innings or the over, or else readies the next ball.
    void BeginNextBall_FYRLive();
    void Reset();
    void ShowWaitingMessage(bool enable, WaitingMessageType type);
    /// In the World Cup.
    void UserBatsmanSelected();
    void SetWcPositionDominantHand();
    void EnableNewBatsmen();
    void PlayBatsmenCutScene(float delayTime);
    void ShowResultMatchEnd();
    void FieldingResetEachBall();
    /// Asks the backend; `action` gets true if it did not answer.
    Routine CheckForInternetAndBeginBall(std::function<void(bool)> action);

    // ---- The end.

    void GameOver(MatchResult matchResult);
    void FirstInningsOver();
    void SecondInningsOver(MatchResult matchResult);
    void CustomMatchGameOver();
    void SaveMatchStats(MatchOutcome result);
    /// The user's side in this match as the statistics count it: the runs made, without what the
    /// score mode took off for each wicket. None while the side has no score.
    std::optional<MatchStatistics> UserMatchStatistics() const;
    void ClearMatchState();
    void UpdateTournamentResult(MatchOutcome result);
    void UpdateMyCareerResult(MatchOutcome result);
    void SaveMatchAndExit();

    // ---- Questions about the score.

    /// "45/2 in 3.4 Overs".
    std::string GetTeamRunInfo(const std::string& teamId) const;
    std::string GetTeamRunsAndWicketsInfo(const std::string& teamId) const;
    TeamScoreInfo GetTeamScoreInfo(const std::string& teamId) const;
    std::string GetBattingTeamScoreText() const;
    std::string GetBowlingTeamScoreText() const;
    /// -1 when there is none.
    int GetTopWicketTakerId(const std::string& teamId) const;
    int GetTopEconomicalBowlerId(const std::string& teamId) const;
    /// The first player when none has that id.
    static MatchPlayer GetPlayer(int id, const std::vector<MatchPlayer>& players);
    int GetNextAIBatsmanId() const;
    float GetMyTeamPotentialRunRate() const;
    int GetStrikerScore() const { return GetStrikerPlayerScoreInfo().runs; }
    Score::BatsmanScore GetStrikerPlayerScoreInfo() const;
    void BatsmanReachedRuns(const Score::BatsmanScore& card, int halfCentury);

    // ---- What the scene may show.

    bool IsDugoutEligible() const;
    bool IsReachedHalfCentury() const;
    bool IsDugoutScenario() const;
    static bool IsDressingRoomCelebMatch();
    bool IsStreetMatch() const;
    bool IsNonProfMatch() const;
    bool IsProperMatch() const;
    void EnableCheerOnHittingBoundary();
    void Play_Wicket_ScrollUVAniamtion(float delay);
    /// On the HUD's line for a warning, for two seconds.
    void SetWrongDirectionText(std::string text);
    /// The first time ever that a dismissal takes runs away, the same line says how many and
    /// why, so that a score below zero is no riddle. `runs` is what it took, above 0.
    void ExplainWicketCost(int runs);
    void SetMatchLighting(bool isRainLight);
    void SetOverCastSkybox(int matchTime);
    void OnPause();

    // ---- The older single-player modes.

    std::string winningTeamId;
    bool isTournamentFinals = false, isMyCareerPlayerCaptain = false, isMyCareerOppoBatting = false;
    bool restoreBatsmanOnRevive = false;
    int myCareerReviveCount = 0;

    static std::string GetPlayerTeamType();
    static std::string GetOpponentTeamType();
    static bool IsMyCareerBatsmanRetired();
    void FielderCheckStumpHit(Ref<Fielder> fielder, Ref<Ball> held, bool noball);
    void FielderThrowBallToStump(Ref<Fielder> fielder, Ref<Ball> thrown, bool enableOverthrow);
    void BatsmanHurt(BodyPart bodyPart);
    void BatsmanLegHitByBall(int batsmanId, Ref<Ball> hit);
    bool IsWideBall(bool isLefthand) const;
    void CheckRain(int ballCount);
    void OnRainOver();
    void DLSReviseTarget();
    std::string GetDLSUpdateText() const;
    void HideAllGroundCharacters() { EnableSides(false); }
    void ShowAllGroundCharacters();
    void PauseGameForRecess(const std::function<void()>& callback) const;
    void Revive();

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    RoutineHandle After(float seconds, std::function<void()> action);
    void EnableSides(bool enable);
    void ShowWarning(std::string text, float seconds);

    void OnStadiumLoaded();
    /// The match cannot begin without its ground: the player is told and led home, and a
    /// ticket's stake goes back.
    void OnStadiumFailed();
    void RestoreSavedSquads();
    void StartInnings();
    void StartWorldCupInnings();
    void ShowBatsmenOnHud();
    /// The pad is there from a ball's run-up to the end of its over.
    void ShowPad(bool show);
    void PrepareOver();
    void ReadySides();

    bool HasEntered(std::initializer_list<State> any) const;
    /// A boundary, a hit on the body or broken stumps came first.
    bool IsBallDecided() const;
    bool IsNoBall() const;
    void RecordAndGoOn(float delay, const std::vector<BallResult>& results);
    void BookExtra(RunType runType);
    void PlayStrokeSounds(StrikeResult strikeResult, bool isLoft);
    void PlayShotCommentary();
    void PlayShotCommentaryAfterBallResult();
    void StepBowlerAside(float shotAngle);
    void StumpsBrokenByDelivery(StumpLocation location);
    /// Slides the HUD out for the stroke, or back in.
    void AnimateHud(bool isExit, int ballsOfOver);

    void WriteBallSummary();
    void CheckCurrentUsersAndStartBall();
    bool ExchangeBallSummaries();
    void BeginNextBallCoroutine();
    void ReturnCameraToBowler();
    void DelayBowlerCamera();
    void DelayBowlerIntro() { ShowBowlerIntro(currBowlingType); }
    /// Once the lesson of the controls is over, the over begins again as every over does.
    Routine IntroduceAfterLesson();

    enum class InningsCheck { PlayOn, ExtraOver, Stop };
    InningsCheck CheckFirstInnings();
    InningsCheck CheckWorldCupInnings();
    InningsCheck CheckSecondInnings();
    InningsCheck EndOnOvers();
    void ChangeOver(bool isExtraOver);
    void ReadyWorldCupBall();
    void Invoke_PlayDynamicAdboard();

    Ref<Node> gameScene;
    Ref<WaitingPanel> waitingPanel;
    Ref<ui::Label> textWrongDirection;
    Ref<BatsmanEnterCutScene> batsmanEnterCutScene;
    OptionalRef<EmojiPanel> _emojiPanel;
    OptionalRef<Node> BowlStatUI;
    /// What the first match's guide points at.
    OptionalRef<Node> direction, Loft, Stroke, TwoXButton;
    Ref<IntelligentScorer> _intelligentScorer;

    State state{};
    std::vector<State> states;
    RoutineHandle ballResultCallback, wrongDirectionTimer;
    /// A dismissal that is booked once its result has been shown.
    std::function<void()> pendingAction;
    BallSummary summary;
    int previousBallPlayerScore = 0, sixCountForCamera = 0;
    bool PowerUpSetted = false, isStadiumRequested = false;

    REFLECT(MatchManager, scoreController, battingController, bowlingController, fielderController,
            stumpController, autoScore, ball, cameraManager, soundManager, stadiumManager,
            mpGameManager, xmlGamePlayers, curtain, bowlerSelector, commentryManager, dugoutManager,
            joystickController, premiumAssets, gameScene, waitingPanel, textWrongDirection,
            batsmanEnterCutScene, _emojiPanel, BowlStatUI, direction, Loft, Stroke, TwoXButton,
            GameReady, SetBallResult, BeginNextBall, BeginNextBallPart2, BeginNextBall_FYRLive,
            CheckCurrentUsersAndStartBall, BeginNextBallCoroutine, DelayBowlerCamera,
            DelayBowlerIntro, Invoke_PlayDynamicAdboard, OnExpire_IntroCutscene, OnPause,
            SaveMatchAndExit);
};

}  // namespace game

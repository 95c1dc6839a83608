#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/foundation/players/match_player.h"
#include "game/match/match_enums.h"
#include "game/multiplayer/match/match_end_screen.h"
#include "game/multiplayer/match/match_messages.h"
#include "platform/rooms/room_behaviour.h"

namespace engine {
class Animator;
namespace ui {
class Image;
class Label;
}  // namespace ui
}  // namespace engine

namespace game {

class AiScoring;
class BatsmanCard;
class BattingJoystickPad;
class DoubleRunsControl;
class EmojiPanel;
class GameHud_Animator;
class GameHudController;
class GamePlayTrophyHandling;
class IntroCutscene_Controller;
class LevelOver_UIController;
class LiveLeaderBoard;
class MatchManager;
class SpecialShotNameAnimation;
enum class BallpathType;
struct GameResult;
struct KitBagOpeningResult;
struct LevelOverData;
struct MatchFacts;

/// Adds the opponent to a match. It keeps two clients in step through the room, or plays the bot's
/// innings; shows both scores; decides and uploads the result; and ends a match whose connection
/// is lost. See docs/multiplayer.md.
class MultiplayerGameManager : public platform::RoomBehaviour {
public:
    using BowlerSelectionData = game::BowlerSelectionData;
    using CatchDatas = game::CatchDatas;

    /// Seconds that the player may be away from the game between two balls.
    static constexpr int OUTOFFOCUS_TIME = 10;

    static inline Ref<MultiplayerGameManager> Instance;
    static inline bool isOnFire = false;

    Ref<AiScoring> aiScoring;
    OptionalRef<LiveLeaderBoard> liveLeaderBoard;
    /// "OVER:1.2/5" or "SUPER OVER".
    Ref<ui::Label> playerOvers;

    int TotalOvers = 1;
    /// Overs begun.
    int overCount = 0;
    /// Play has ended, by a result or a lost connection.
    bool isResultShown = false;

    // ---- The ball in play. The director clears the three flags when it readies one.
    bool isPlayerDataUpdated = false, isOppoDataUpdated = false, isPlayerLastballCompleted = false;
    /// Set when the user's shot is played or missed; the bot's wait counts from then.
    bool startScoreUpdateTimer = false;
    bool powerUpUsedThisBall = false;
    bool isOppoSplShot = false, isOppoPowerUp = false;
    /// -1 forces low outcomes and 1 high ones.
    int forcedOutPut = 0;
    CatchDatas catchData;

    // ---- The two innings.
    int playerScoreVal = 0, playerWicketVal = 0;
    int opponentScoreVal = 0, opponentWicketVal = 0, total_OppoWickets = 0;
    /// Batting orders.
    int iOppoStrikerID = 1, iOppoNonStrikerID = 2;
    int powerUpsUsed = 0;
    /// Each is "<ball index>-<name>".
    std::vector<std::string> specialShotList, fieldingNftList;

    // ---- The course of the match.
    void ShowIntroSequence();
    void EndIntroSequence();
    /// Only ever shows it.
    void EnableGameUI(bool enable);
    bool isLastOver() const { return overCount >= TotalOvers; }
    bool isSuperOver() const { return overCount > TotalOvers; }
    /// 0 or more if the bowler is to aim at the stumps to break a level super over; else -1.
    int OutcomeForSuperOver() const;
    void SetHandInstruction();
    void LoadHome();
    void OnPlayAgainInTournament();
    void LoadMPConnectionpage();
    void LoadMPHome();
    /// The tenth tap shows the frame rate.
    void OnAIProfileButtonClick();

    // ---- Checkpoints. A write returns whether it was sent; a missing entry reads as 0 or "".
    bool SetMyGameStartState();
    bool SetMyCurrentBowlerSelectionState(int overNumber, const std::string& myData);
    bool SetMyCurrentBallState(int ballNumber, const std::string& myData);
    int Check_DidPlayerSynced_GameStartState(bool isItMine) const;
    int Check_DidPlayerSynced_BowlerSelectionState(bool isItMine, int overNumber) const;
    int Check_DidPlayerSynced_BallState(bool isItMine, int ballCount) const;
    int Check_DidPlayerSynced_ResultState(bool isItMine) const;
    std::string GetContentFromPlayer_BowlerSelectionState(bool isItMine, int overNumber) const;
    std::string GetContentFromPlayer_BallState(bool isItMine, int ballCount) const;
    bool HasBothUserGameStarted() const;
    bool HasBothUserCompletedBowlerSelection(int overNumber) const;
    bool HasBothUserCompletedBall(int ballNumber) const;
    /// Sets the director's ready flags from the entries of its current checkpoint.
    void UpdateGameStateWithRoomProps(const platform::RoomProperties& propertiesThatChanged);
    /// The room holds exactly that many players, all of them active.
    static bool HasActivePlayers(int count);

    // ---- Events and calls to the opponent.
    void SelectedBowler(const MatchPlayer& player);
    void ShownBowlerSelection();
    void UpdateCatchToOpp();
    void UpdateSpecialShotToOpp();
    void UpdatePowerUpToOpp();
    void UpdatePowerUpUseToOpponent();
    /// Once a match: it makes the opponent fill its panel afresh.
    void UpdateTotalPowerups();
    /// Pushes the ball record as an event until the opponent's has come.
    void RPC_Score();
    void SendMyEmoji(int id);
    void SendMySpecialShot(int id);

    // ---- Scores.
    /// Against a person, after the ball's checkpoint: these three, in this order.
    void UpdateScoreData(int scoreVal, int wickets, int balls, int runsPerOver,
                         const std::string& contentData);
    void UserScoreUpdateNow(int localUserScore, int prevBallPlayerScore, int localUserBalls);
    void Update_Opponent_ScoreData(const std::string& content);
    /// Against the bot: these two. The routine ends by letting the director go on.
    void FYRLive_UpdatePlayerScore(int scoreVal, int wickets, int ballsCount);
    Routine FYRLive_UpdateAIScore(int ballsComplete, int runScored, int totalPlayerScore);
    /// Seconds that the bot takes over a ball of so many runs.
    static int GetScoreTimerForAI(int RunsScored);
    /// Takes the user's bowler of the over.
    void UpdateAIBolwerData(const MatchPlayer& player);
    void SetBowlerStrategicValues(int playerVal, int oppoValue);
    void UpdateScoreStats(BallpathType ballPath);
    void AddSixDistance(int sixDistance) { sixDistanceList.push_back(sixDistance); }
    int AbsoluteScoreDifference() const { return std::abs(playerScoreVal - opponentScoreVal); }

    // ---- The HUD.
    void UpdateOverBalls(int balls);
    /// Also starts a new over.
    void SetOppoBowlerData(const MatchPlayer& player);
    void SetPlayersData(const MatchPlayer& striker, const MatchPlayer& nonStriker);
    void SetPlayerTeamData(const std::string& teamType, const std::string& teamId);
    void SetOpponentTeamData(const std::string& teamType, const std::string& teamId);
    void ResetGameHudUi();
    void ShowScoreBoard(bool isShow);
    void ShowOppoAndPlayerCards(bool isShow);
    void PlayAnimation_GameHud(bool isExit);
    void PlayAnimation_LastBall(bool isExit);
    void Set_OpponentBowler_PlayerCardUi(const std::string& formatedId, const MatchPlayer& player);
    void ShowBatsmenData(const MatchPlayer& player);
    void ShowOpponentSpecialShot(int id);

    // ---- Double runs.
    void InitializePowerUpButtons();
    void ShowPowerUp();
    void HidePowerUp();
    void EnableDoubleRuns();
    void SetOpponentUsedCount(int count);
    int Get_Remaining2XShots() const;
    int Get_Remaining2XShots_Opponent() const { return oppoTotalPowerUps - oppoPowerUpUsed; }

    // ---- The result.
    /// Against a person: meets the opponent at the last checkpoint, then decides.
    void RPC_SyncShowResultState();
    void CheckForResult_FYRLive();
    /// Without the upload, it shows a loss that only this client knows of.
    void ShowResultPage(bool isWin, bool triggerScoreUpdate);
    void OnWinningAnimationComplete() { ShowResultPage(playerFinalResultWon, true); }
    void ShowWinningAniamtion() { OnWinningAnimationComplete(); }
    void LeaveRoomAfterMatchCompleted();

    // ---- A result by player properties. It decides, but neither uploads nor shows anything.
    void RPC_ShowResult();
    void ForfeitMatch();
    void ShowPlayerWonResult();
    void ShowPlayerLostResult(const std::string& msg);

    // ---- Lost connections.
    void Recover();
    static bool CanRecoverFromDisconnect(platform::DisconnectCause cause);
    void CheckOnlinePlayer(bool isDefaultWinnerSet);
    void ShowConnectionLostPopUP(bool isOppoLost);
    void OnConnectionLostOkClick();
    void OnSkipTutorialClicked();
    /// Ends the match if there is no connection.
    bool CheckInternet();
    static bool IsInternetAvailable() { return Rooms().IsConnected(); }
    void Reset_OutOfFocuse_TimeLeft() { timeLeft_OutOfFocus = OUTOFFOCUS_TIME * 1000; }

    // ---- Rematches.
    /// In a new private room.
    void RPC_RequestRematch();
    /// In this room, or against the same bot.
    void OnRematchClick();
    void Check_Rematch();
    void OnTapToContinueClicked() { EnableHomeButton(); }
    void EnableHomeButton();

    // ---- From the room.
    void OnRoomJoined() override;
    void OnJoinFailed(platform::JoinError error, const std::string& message) override;
    void OnRoomLeft() override;
    void OnPlayerEntered(const platform::RoomPlayer& player) override;
    void OnPlayerLeft(const platform::RoomPlayer& player) override;
    void OnRoomPropertiesChanged(const platform::RoomProperties& written) override;
    void OnRoomEvent(int code, const platform::RoomValue& payload) override;
    void OnRemoteCall(const std::string& name,
                      const std::vector<platform::RoomValue>& arguments) override;
    void OnDisconnected(platform::DisconnectCause cause) override;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

    static bool IsAgainstPerson();
    static bool IsAgainstBot();
    void ReadTotalOvers();
    void FillPanels();
    void FillOpponentPanel(int powerUps);
    void CallDataSync();
    void DataSync();
    void PlayIntroCutScene();
    Routine DelayCutOffIntroSequence();
    void PrepareToLeave();
    void LeaveOpponent();

    void FillCheckpointKeys();
    void EnterState(CurrentGameState state);
    static void Raise(MatchEvent event, platform::RoomValue payload);
    /// False if it is malformed.
    bool TakeEvent(MatchEvent event, const platform::RoomValue& payload);
    bool TakeBowlerChoice(const std::string& content);
    bool TakeCatch(const std::string& content);
    Routine WaitForBowlerChoice();
    void updateScoreforOpponenet();

    void ShowOwnBall(int runs, int balls);
    void ShowLeader();
    void CommentOnShot();
    void ShowLastBall();
    void ShowRunsOverlay(int runs);
    void SetFullScoreForOpponent(const std::vector<int>& allScores, int ballCountReceived);
    void SetScoreForOpponent(int runsPerBall, int ballsCount);
    static void ClearStrip(const std::vector<Ref<Node>>& strip);
    void CoolBatsman();
    void Set_2XPowerSticks(int remaining);
    void Play2xAnimation();

    void Invoke_SyncResultStatus();
    MatchFacts FactsForUpload() const;
    void UploadScore();
    void OnResponse_AddScoreTournament(const std::optional<GameResult>& answer);
    void OfferToUploadAgain();
    void ShowUploadedResult(GameResult result);
    void GetWinResultKitBagCallback(const std::optional<KitBagOpeningResult>& result);
    void ManipulateGameResult();
    void ShowPlayedResult();
    /// The match as it was played here, without the server's answer.
    void ShowLocalResult(LevelOverData data);
    void CheckIfReadyForResult();
    void ShowResult();
    void ShowForfeitResult();
    void TakePropertyResult();

    void EndMatchForAbsence();
    void Rematch();
    Routine WaitAndConnect();
    void AskForRematch();
    void AIRematchData();
    void DeclineRematch();
    Routine OfferBotRematch();
    Routine WaitForRematch();

    // ---- The rest of the scene.
    Ref<MatchManager> matchManager;
    Ref<BattingJoystickPad> battingJoystickController;
    Ref<LevelOver_UIController> m_levelOverUIController;
    Ref<GameHudController> newHud;
    Ref<GameHud_Animator> gameHud_Animator;
    Ref<EmojiPanel> emojiPanel;
    Ref<DoubleRunsControl> doubleRunsControl;
    Ref<BatsmanCard> batsmanCard;
    Ref<GamePlayTrophyHandling> gamePlayTrophyHandling;
    OptionalRef<SpecialShotNameAnimation> opponentSpecialShot;
    /// Ends a challenge of the single-player game on its own screen, in place of the result.
    OptionalRef<MatchEndScreen> challengeEnd;
    /// In each, number 1 is the special one: for a left-hander, and for Sydney.
    std::vector<Ref<IntroCutscene_Controller>> go_BatsmanIntroCutscenes, go_StadiumCutscenes;
    /// For as long as the intro plays.
    std::vector<Ref<Node>> ObjsToHide;
    /// What the World Cup, with a HUD of its own, does not show.
    std::vector<Ref<Node>> opponentOnlyObjects;

    Ref<Node> MP_ScoreUI, go_InternetPanel, frameRateReadout, handInstruction;
    Ref<ui::Label> playerScore, playerStriker, playerNonStriker, playerTeam;
    Ref<ui::Label> oppoScore, oppoTeam, oppoBowler, oppoBowler_Skill;
    Ref<ui::Image> playerFlag, oppoFlag;
    std::vector<Ref<ui::Image>> playerProfilePics, oppoProfilePics;
    /// Its two children are a badge and the distance of the six.
    Ref<Node> Player_lastBallScore;
    /// The cells of the current over; the first child of each marks a ball as played.
    std::vector<Ref<Node>> playerBowlingItems, oppoBowlingItems;
    Ref<Animator> playerScorecardAnim, oppoScorecardAnim, BottomCardsAnimator, overCountAnim;
    OptionalRef<Node> obj_BatsmenCardAnimatorObj;

    Ref<Node> obj_ConnectionLostPopUP, obj_PlayerLostConnection, obj_OppoLostConnection;
    Ref<Node> connectionLostDescription;
    Ref<ui::Label> PlayerLostDescriptionText, OppoLostDescriptionText, NoInternetPopupOkButtonText;
    std::string PlayerLostDescriptionContent, PlayerLostOutOfFocusContent, MatchAbandonedContent;

    // ---- State.
    CheckpointKeys keys;
    bool propsSavin = false, isEventSentSuccessfully = false;
    RoutineHandle matchSyncCheckCoroutine;
    /// Of `ObjsToHide`, before the intro.
    std::vector<bool> activeStatus;
    int debugcount = 0;
    bool isScoreBoardShown = true, areCardsShown = false;

    int localBalls = 0;
    std::string playerBallByBallScoreForOpponent, playerBallByBallSixForOpponent;
    /// "<runs>/<runs>..._<total>/<wickets>", and perhaps more fields.
    std::string playerScoreData, opponentScoreData;
    int ballCountFromOpponent = 0;
    int continuousSixCount = 0;
    std::vector<int> twoXList, sixDistanceList;
    int oppoTotalPowerUps = 0, oppoPowerUpUsed = 0;

    MatchPlayer _bowlerProfile, _oppoBatsmenProfile;
    float ScoreTime = 0;
    int playerBowlerStrategyValue = 0, oppoBowlerStrategyValue = 0;

    bool isWon = false, isTie = false, playerFinalResultWon = false;
    bool isPlayerResultShown = false, isGameOverAndFetchingResults = false;
    bool isRewardsCredited = false;
    /// 1 for a win because the opponent left.
    int dl_method = 0;

    /// Real seconds; of the first drop since the last join.
    std::optional<double> disconnectTime;
    /// Milliseconds.
    int64_t timeLeft_OutOfFocus = OUTOFFOCUS_TIME * 1000;
    bool userOutOfFocusLost = false, isOppoLostConnection = false;
    bool isDisconnectionPopUpShown = false, isAbandoned = false;

    int rematchCount = 0;
    bool isPlayerRematch = false, isOppoRematch = false, isAIRandomEnabled = false;
    /// Real seconds; when the bot offered a rematch.
    double _resultTime = 0;
    RoutineHandle rematchCoroutine;

    REFLECT(MultiplayerGameManager, aiScoring, liveLeaderBoard, playerOvers, matchManager,
            battingJoystickController, m_levelOverUIController, newHud, gameHud_Animator,
            emojiPanel, doubleRunsControl, batsmanCard, gamePlayTrophyHandling, opponentSpecialShot,
            challengeEnd, go_BatsmanIntroCutscenes, go_StadiumCutscenes, ObjsToHide,
            opponentOnlyObjects, MP_ScoreUI, go_InternetPanel, frameRateReadout, handInstruction,
            playerScore, playerStriker, playerNonStriker, playerTeam, oppoScore, oppoTeam,
            oppoBowler, oppoBowler_Skill, playerFlag, oppoFlag, playerProfilePics, oppoProfilePics,
            Player_lastBallScore, playerBowlingItems, oppoBowlingItems, playerScorecardAnim,
            oppoScorecardAnim, BottomCardsAnimator, overCountAnim, obj_BatsmenCardAnimatorObj,
            obj_ConnectionLostPopUP, obj_PlayerLostConnection, obj_OppoLostConnection,
            connectionLostDescription, PlayerLostDescriptionText, OppoLostDescriptionText,
            NoInternetPopupOkButtonText, PlayerLostDescriptionContent, PlayerLostOutOfFocusContent,
            MatchAbandonedContent, CallDataSync, DataSync, updateScoreforOpponenet,
            Invoke_SyncResultStatus, CheckIfReadyForResult, EnableDoubleRuns, LoadHome,
            LoadMPConnectionpage, LoadMPHome, OnAIProfileButtonClick, OnConnectionLostOkClick,
            OnSkipTutorialClicked, OnTapToContinueClicked, RPC_RequestRematch);
};

}  // namespace game

// The two innings, ball by ball: the user's, a person's and the bot's.
#include <map>

#include <fmt/ranges.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/label.h"
#include "game/batting/ball/ball_path_enums.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/bot/ai_scoring.h"
#include "game/batting/controller/batting_controller.h"
#include "game/bowling_fielding/fielding/fielding_manager.h"
#include "game/foundation/players/xml_game_players.h"
#include "game/foundation/util/utility.h"
#include "game/match/director/match_manager.h"
#include "game/match/hud/game_hud_controller.h"
#include "game/match/indicators/six_distance_meter.h"
#include "game/match/stumps/stump_controller.h"
#include "game/multiplayer/hud/local_player_behaviour.h"
#include "game/multiplayer/match/multiplayer_game_manager.h"
#include "game/presentation/commentary/commentary_manager.h"
#include "game/presentation/overlays/screen_overlay.h"
#include "game/presentation/stadium/game_play_trophy_handling.h"
#include "game/session/store/data_bank_manager.h"

namespace game {
namespace {

constexpr int kBallsInOver = ScoreController::BALLS_PER_OVER;
// Tells the caller of OutcomeForSuperOver to let the ball run freely. Values from 0 up are real
// outcomes, so the marker has to be negative.
constexpr int kNoForcedOutcome = -1;
constexpr float kTrophyDelay = 0.25f, kBotBallDelay = 0.5f;

// What a finished ball is worth in the statistics and what the commentary says about it. A path
// without a comment, such as a dot, passes in silence.
struct ScoringPath {
    int runs;
    std::optional<CommentTypes> comment;
    /// An ordinary boundary has had its comment at the rope.
    bool needsSpecialShot = false;
};

// Paths missing from this map, such as the catches, are skipped by both the statistics and the
// commentary.
const std::map<BallpathType, ScoringPath> kScoringPaths{
    {BallpathType::Dot, {0}},
    {BallpathType::Single, {1, CommentTypes::OneRun}},
    {BallpathType::Double, {2, CommentTypes::TwoRuns}},
    {BallpathType::Triple, {3, CommentTypes::ThreeRuns}},
    {BallpathType::Four, {4, CommentTypes::SpecialFour, true}},
    {BallpathType::Sixer, {6, CommentTypes::SpecialSix, true}},
};

// How long the bot's innings seems to take, by the runs it scored. A count that is not listed,
// such as 5, gives no wait at all.
const std::map<int, int> kBotSecondsByRuns{{0, 3}, {1, 8}, {2, 10}, {3, 12}, {4, 5}, {6, 8}};

BallpathType CurrentPath() {
    return FieldingManager::_instance->_currBallPathType;
}

// Balls count from 1, so the first ball marks slot 0 and the first ball of the next over marks
// slot 0 again. Callers must turn away counts below 1: 0 would give index -1, and at() would
// throw.
void MarkBall(const std::vector<Ref<Node>>& strip, int balls) {
    strip.at((balls - 1) % kBallsInOver)->Child(0)->SetActive(true);
}

}  // namespace

void MultiplayerGameManager::UpdateScoreData(int scoreVal, int wickets, int balls, int,
                                             const std::string& contentData) {
    playerScoreData = contentData;
    // The runs of this ball are the new total less the old one, so this must come before
    // playerScoreVal is overwritten: going from 24 to 28 adds "4/".
    playerBallByBallScoreForOpponent += fmt::format("{}/", scoreVal - playerScoreVal);
    playerBallByBallSixForOpponent += fmt::format("{}/", SixDistanceMeter::sixDistancePlayer);
    playerScoreVal = scoreVal;
    playerWicketVal = wickets;
    localBalls = balls;
    UpdateOverBalls(balls);
    // Lets SetFullScoreForOpponent apply the opponent's total, which it holds back while the
    // user's own ball is still open.
    isPlayerLastballCompleted = true;
}

void MultiplayerGameManager::UserScoreUpdateNow(int localUserScore, int prevBallPlayerScore,
                                                int localUserBalls) {
    playerScore->SetText(std::to_string(localUserScore));
    ShowOwnBall(prevBallPlayerScore, localUserBalls);
}

// Does the work of UpdateScoreData for a caller that has no record text: the record is extended
// here from the ball's runs, and the score is shown in the same step.
void MultiplayerGameManager::FYRLive_UpdatePlayerScore(int scoreVal, int wickets, int ballsCount) {
    const int runs = scoreVal - playerScoreVal;
    isPlayerLastballCompleted = true;
    playerScoreVal = scoreVal;
    playerWicketVal = wickets;
    playerScoreData = AddToScoreRecord(playerScoreData, runs, scoreVal, wickets);
    UpdateOverBalls(ballsCount);
    UserScoreUpdateNow(scoreVal, runs, ballsCount);
}

void MultiplayerGameManager::ShowOwnBall(int runs, int balls) {
    if (runs == 0) UpdateScoreStats(BallpathType::Dot);
    ShowScoreBoard(true);
    // Before the first ball there is nothing to mark or comment on, so only the score board is
    // brought up.
    if (balls < 1) return;

    Batsman& striker = *matchManager->battingController->GetBatsman(1);
    newHud->playerBehaviour->UpdatePlayerScore(runs, striker.isSplshotForScore, powerUpUsedThisBall,
                                               true);
    // Both flags belong to one ball. They are cleared after the HUD has read them, or the next
    // ball would be shown as a special shot or a power-up too.
    powerUpUsedThisBall = striker.isSplshotForScore = false;
    // Counts sixes in a row: any other path sets the run back to 0.
    continuousSixCount = CurrentPath() == BallpathType::Sixer ? continuousSixCount + 1 : 0;
    CoolBatsman();
    isPlayerDataUpdated = true;
    MarkBall(playerBowlingItems, balls);
    CheckOnlinePlayer(false);
    CommentOnShot();
    if (IsAgainstPerson()) ShowRunsOverlay(runs);
    matchManager->ShowWaitingMessage(false, WaitingMessageType::SyncingData);
    ShowLastBall();
    DataBankManager::Instance()->Disable2XRuns();
    Utility::InvokeLater(this, [this] { ShowLeader(); }, kTrophyDelay);
}

void MultiplayerGameManager::ShowLeader() {
    const int lead = playerScoreVal - opponentScoreVal;
    // 1 means the user leads, 2 means the opponent does, and 0 is a level score.
    gamePlayTrophyHandling->UpdateTrophyBasedOnScore(lead > 0 ? 1 : lead < 0 ? 2 : 0);
}

void MultiplayerGameManager::CommentOnShot() {
    const auto path = kScoringPaths.find(CurrentPath());
    if (path == kScoringPaths.end() || !path->second.comment) return;
    const bool isSpecialShot = matchManager->battingController->GetBatsman(1)->isSpecialShot;
    // A four or a six from an ordinary shot stops here, so that it is not commented on twice.
    if (path->second.needsSpecialShot && !isSpecialShot) return;
    CommentaryManager::Instance->PlayComment(*path->second.comment);
}

void MultiplayerGameManager::ShowLastBall() {
    const bool isSix = CurrentPath() == BallpathType::Sixer;
    for (const Ref<Node>& part : Player_lastBallScore->Children()) part->SetActive(isSix);
    if (!isSix) return;
    // The distance is drawn at random for display and has no link to sixDistancePlayer, which is
    // what UpdateScoreData sends.
    Player_lastBallScore->Child(1)->Get<ui::Label>()->SetText(
        fmt::format("Distance :{} m", Random().Range(80, 120)));
}

void MultiplayerGameManager::ShowRunsOverlay(int runs) {
    // A ball counts as a wicket for the overlay if it was caught by bowler or fielder, or if the
    // stumps were hit.
    const bool isWicket = CurrentPath() == BallpathType::BowlerCatch ||
                          CurrentPath() == BallpathType::FielderCatch ||
                          matchManager->stumpController->stumpHit;
    ScreenOverlay::Instance->ShowOverlay(ScreenOverlay::ScreenOverlayType::Numbers, runs, isWicket);
}

void MultiplayerGameManager::UpdateScoreStats(BallpathType ballPath) {
    const auto path = kScoringPaths.find(ballPath);
    if (path != kScoringPaths.end()) DataBankManager::Instance()->SetMatchStats(path->second.runs);
}

void MultiplayerGameManager::Update_Opponent_ScoreData(const std::string& content) {
    const BallRecord record = BallRecord::Read(content);
    if (!record.IsComplete()) log::Warning("The opponent's ball record is malformed");
    // Each field that is missing from the record keeps its last known value, so a damaged record
    // does not reset the batsmen or the wickets.
    iOppoStrikerID = record.striker.value_or(iOppoStrikerID);
    iOppoNonStrikerID = record.nonStriker.value_or(iOppoNonStrikerID);
    total_OppoWickets = record.dismissals.value_or(total_OppoWickets);
    isOppoSplShot = record.isSpecialShot.value_or(isOppoSplShot);
    isOppoPowerUp = record.isPowerUp.value_or(isOppoPowerUp);
    // Has to run before the record is rebuilt below, which uses opponentScoreVal. Runs of 1, 4 and
    // 0 with a total of 5 and one wicket give "1/4/0_5/1".
    SetFullScoreForOpponent(record.runs, record.balls.value_or(ballCountFromOpponent));
    // An upload that can't read the opponent's score is not sent at all.
    opponentScoreData = record.hasTotal ? content
                                        : fmt::format("{}_{}/{}", fmt::join(record.runs, "/"),
                                                      opponentScoreVal, total_OppoWickets);
    matchSyncCheckCoroutine.Stop();
}

void MultiplayerGameManager::SetFullScoreForOpponent(const std::vector<int>& allScores,
                                                     int ballCountReceived) {
    ballCountFromOpponent = ballCountReceived;
    isOppoDataUpdated = true;
    // While the user's ball is open, the arrival and the ball count are noted but the score on
    // screen stays as it is.
    if (!isPlayerLastballCompleted) return;

    aiScoring->SetAIScoreFromOpponentNew(allScores, ballCountReceived);
    // Taken before the old total is overwritten, since the HUD wants the runs added and not the
    // sum.
    const int runs = aiScoring->totalScore - opponentScoreVal;
    opponentScoreVal = aiScoring->totalScore;
    opponentWicketVal = aiScoring->totalWicketDown;
    oppoScore->SetText(std::to_string(opponentScoreVal));
    newHud->opponentBehaviour->UpdatePlayerScore(runs, isOppoSplShot, isOppoPowerUp, false);
    isOppoSplShot = isOppoPowerUp = false;
}

void MultiplayerGameManager::UpdateAIBolwerData(const MatchPlayer& player) {
    // Both profiles are normalized copies. The batsman is the first of the opponent's team, so
    // that team must be loaded and not empty, or at() throws.
    _bowlerProfile = player.Normalize();
    _oppoBatsmenProfile = matchManager->xmlGamePlayers->OpponentTeam.players->at(0).Normalize();
}

void MultiplayerGameManager::SetBowlerStrategicValues(int playerVal, int oppoValue) {
    playerBowlerStrategyValue = playerVal;
    oppoBowlerStrategyValue = oppoValue;
}

int MultiplayerGameManager::GetScoreTimerForAI(int RunsScored) {
    const auto seconds = kBotSecondsByRuns.find(RunsScored);
    return seconds == kBotSecondsByRuns.end() ? 0 : seconds->second;
}

// Plays the bot's answer to a ball: score it, wait as long as a person might need, show it, then
// start the next ball.
Routine MultiplayerGameManager::FYRLive_UpdateAIScore(int ballsComplete, int runScored, int) {
    matchManager->ShowWaitingMessage(true, WaitingMessageType::WaitForOpponent);
    aiScoring->SetAiScore(ballsComplete, _oppoBatsmenProfile);
    // Time that has already passed counts towards the wait. A four takes 5 seconds, so with
    // ScoreTime at 2.7, cut to 2, there are 3 left. A result of zero or less means no wait.
    const int delay = GetScoreTimerForAI(aiScoring->_tempAiScore) - static_cast<int>(ScoreTime);
    startScoreUpdateTimer = false;
    ScoreTime = 0;
    if (delay > 0) co_await RealSeconds(delay);

    if (matchManager->scoreController->BallsCompletePerOver() <= 0) {
        PlayAnimation_LastBall(false);
    } else {
        PlayAnimation_GameHud(false);
    }
    ShowRunsOverlay(runScored);
    const int runs = aiScoring->totalScore - opponentScoreVal;
    opponentScoreVal = aiScoring->totalScore;
    opponentWicketVal = aiScoring->totalWicketDown;
    opponentScoreData =
        AddToScoreRecord(opponentScoreData, runs, opponentScoreVal, opponentWicketVal);
    // Keeps the bot's ball count from running ahead of the balls that have been completed.
    aiScoring->totalBall = std::min(aiScoring->totalBall, ballsComplete);

    co_await Seconds(kBotBallDelay);
    SetScoreForOpponent(runs, aiScoring->totalBall);
    oppoScore->SetText(std::to_string(opponentScoreVal));
    ShowLeader();
    matchManager->ShowWaitingMessage(false, WaitingMessageType::SyncingData);
    // Comes last, after the scores, strip and trophy are up to date, so the next ball starts from
    // the finished state.
    matchManager->BeginNextBallPart2();
}

void MultiplayerGameManager::SetScoreForOpponent(int runsPerBall, int ballsCount) {
    // The first ball of an over wipes the strip before it is marked, so marks of the previous over
    // don't linger.
    if (ballsCount % kBallsInOver == 1) ClearStrip(oppoBowlingItems);
    if (ballsCount < 1) return;
    MarkBall(oppoBowlingItems, ballsCount);
    newHud->opponentBehaviour->UpdatePlayerScore(runsPerBall, isOppoSplShot, isOppoPowerUp, true);
    newHud->Show_2XPower_Opponent(Get_Remaining2XShots_Opponent());
    isOppoDataUpdated = true;
}

// Gives a fixed outcome for the coming ball, or kNoForcedOutcome to leave it open. Balls after the
// first and second, and a completed over, are left open.
int MultiplayerGameManager::OutcomeForSuperOver() const {
    const int ball = matchManager->scoreController->BallsCompletePerOver();
    if (ball == 1 || ball == 2 || ball >= kBallsInOver) return kNoForcedOutcome;
    // At the start of the over a side that is behind is held one run short: 10 against 14 gives 3,
    // which makes 13.
    if (ball == 0 && playerScoreVal < opponentScoreVal) return AbsoluteScoreDifference() - 1;
    // From here the scores are level. The tuples compare item by item, and wickets are negated so
    // that more wickets down sorts lower. With equal strategy values, 2 wickets against 1 compares
    // -2 with -1 and makes this side the weaker. The last item is below true for the guest alone,
    // so the two clients don't both come out weaker on a full tie.
    if (playerScoreVal != opponentScoreVal) return kNoForcedOutcome;

    // The weaker bowler loses the tie; then the side with more wickets down; then the guest.
    const bool isWeaker =
        std::tuple(playerBowlerStrategyValue, -playerWicketVal, Rooms().IsMaster()) <
        std::tuple(oppoBowlerStrategyValue, -opponentWicketVal, true);
    return isWeaker ? 0 : kNoForcedOutcome;
}

}  // namespace game

// Deciding, uploading and showing the result.
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "game/home/popups/generic_popup.h"
#include "game/match/director/match_manager.h"
#include "game/match/director/match_road.h"
#include "game/multiplayer/match/multiplayer_game_manager.h"
#include "game/multiplayer/rooms/room_keys.h"
#include "game/session/facade/server_manager.h"
#include "game/session/store/data_bank_manager.h"
#include "game/tournaments/results/level_over_ui_controller.h"
#include "platform/storage/prefs.h"

namespace game {
namespace {

using platform::Prefs;
using platform::RoomClient;

// ShowResultPage hands one of these to MatchCompleted on the device. The experience printed on the
// result screen is a different figure, which AddAnswer takes from the store's config.
constexpr int kXpOfWin = 100, kXpOfLoss = 50;

/// What is known without the server's answer.
LevelOverData BasicResult(int opponentRuns, int dlMethod) {
    // Everything here comes from the store, the prefs or the current MatchRoad, so the result can
    // be built with no reply at all. MatchRoad may have no current match, and then the player's
    // name falls back to the stored nickname.
    const DataBankManager& store = *DataBankManager::Instance();
    const TournamentPointsConfig& points = store.Config().tournamentPoints;
    // winMMR starts with the figure for a loss, and AddAnswer overwrites it once the server has
    // said who won. Fields left out here keep their defaults until a caller fills them in.
    return {
        .playerName =
            MatchRoad::Current() ? MatchRoad::Current()->PlayerName() : store.GetMyNickName(),
        .opponentName = Prefs::GetString(match_prefs::kOppoName, "USER_12354856"),
        .profileIndex_Player = MatchRoad::AvatarOr(store.GetProfilePicId()),
        .profileIndex_opponent = store.Get_OpponentProfileIndex(),
        .totalRun_Opponent = std::to_string(opponentRuns),
        .winMMR = store.Config().xp_mmr_config.mmr_lose,
        .matchLimit = store.Pot().matchLimit,
        .matchLimitCount = store.Pot().matchLimitCount,
        .total_1s_Value = points.ones,
        .total_4s_Value = points.fours,
        .total_6s_Value = points.six,
        .total_Wickets_Value = points.wicket,
        .isQzTournament = store.IsQZTournament(),
        .dl_method = dlMethod,
    };
}

// Lays the server's answer over what BasicResult gathered. Win or loss is read from the answer's
// win_status and not from the manager's isWon, so the screen agrees with what the server counted.
void AddAnswer(LevelOverData& data, const GameResult& result) {
    const DataBankManager& store = *DataBankManager::Instance();
    const ORVA_ConfigData& config = store.Config();
    const GameResultUserData& own = result.userScoreData;
    const bool won = own.win_status;
    data._isWon = won;
    data.totalRun_Player = own.score;
    data.xpEarned = won ? config.xp_mmr_config.xp_win : config.xp_mmr_config.xp_lose;
    data.winMMR = won ? config.xp_mmr_config.mmr_win : config.xp_mmr_config.mmr_lose;
    data.winPoint = won ? config.tournamentPoints.victory : 0;
    data.dlVictory = config.tournamentPoints.dlVictory;
    data.currentMMR = result.userPotScoreData.mmr_points;
    data.totalMatchConnected = result.userPotScoreData.totalMatchConnected;
    data.totalPTS = result.userPotScoreData.points;
    data.total_4s_hit = own.four;
    data.total_6s_hit = own.six;
    data.total_Wickets_hit = own.wicket_taken;
    data.ptsEarned = own.points;
    data.avg_score = own.avg_score;
    data.utEarned = result.getMatchCoin.vorlin_points;
    data.utMultiplier = own.coins_per_run;
    const float prize = result.userPriceData.winning_amount;
    // A winning amount of 0 means the answer names no prize, and the pot's own reward is shown
    // instead. An amount of 50 would be shown as 50, whatever the pot offers.
    data.OneVOne_winning_amount = prize != 0 ? prize : store.Pot().GetRewardAmount();
    if (store.GetCurrentGameMode() != GameMode::PlayStore) return;
    // Filled in for PlayStore matches alone. The kit bag type is shifted down by one and held at
    // zero or above: 3 becomes 2, 1 becomes 0, and 0 stays 0 instead of turning into -1.
    data.mNVRDResultData = {.coinsEarned = result.userPriceData.paidAmount,
                            .didWeGotKitbag = result.kitBagData.status,
                            .kitbagType = std::max(result.kitBagData.kitbagType - 1, 0),
                            .nonvrdMmr = result.userMmr};
}

// Writes the answer into the session store: first the user, then the PlayStore wallet, then the
// pot and the raw result. Every field is copied as it stands, so a caller that makes up an answer
// must fill in the user's present level and experience or they are overwritten.
void StoreAnswer(const GameResult& result) {
    DataBankManager& store = *DataBankManager::Instance();
    const bool isStadium = store.GetCurrentGameMode() == GameMode::PlayStore;
    store.ChangeUser([&](ORVA_UserData& user) {
        user.vrd_level = result.userScoreData.vrd_level;
        user.current_vrd_xps = result.userScoreData.current_vrd_xps;
        // The account has one level and one experience, which the server sends under both
        // names: the bars that read the other (the single-player game's) show this match's pay.
        user.nvrd_level = result.userScoreData.vrd_level;
        user.current_nvrd_xps = result.userScoreData.current_vrd_xps;
        user.level_up_kitbag = result.userScoreData.levelUpKitbag;
        // Leaves the lambda and not StoreAnswer, so the pot and the result below are still stored
        // in the other modes.
        if (!isStadium) return;
        user.nonVrdMmr = result.userMmr;
        user.nonVrd2xPowerup = result.user2xPowerUp;
    });
    if (isStadium) {
        store.UpdateVekCoins(result.nonVrdWallet.coins);
        store.UpdateGems(result.nonVrdWallet.gems);
    }
    // Edits a copy of the pot and hands the whole of it back, so its other fields are written
    // again unchanged.
    Tournament pot = store.Pot();
    pot.totalMatchConnected = result.userPotScoreData.totalMatchConnected;
    store.EncryptSessionTournamentData(pot);
    store.Set_GameResult(result);
}

// Decides whether the kit bag must be asked for in a separate request. PlayStore is excluded here
// because its answer already carries the kit bag's status and type, which AddAnswer reads.
bool WinsKitBag(bool won) {
    const DataBankManager& store = *DataBankManager::Instance();
    const GameMode mode = store.GetCurrentGameMode();
    return won && store.Pot().is_kitbag_pot == 1 && mode != GameMode::PracticeMode &&
           mode != GameMode::PlayStore;
}

// A property that has not been written reads as 0, which the callers below take as "not done" or
// "no runs".
int OwnProperty(const char* key) {
    return platform::PropertyOr(RoomClient::Instance().LocalPlayer().properties, key, 0);
}

// Looks at the first other player in the room. With nobody else there it gives 0, so an opponent
// who has left looks like one who has not finished.
int OpponentProperty(const char* key) {
    const std::vector<platform::RoomPlayer> others = RoomClient::Instance().OtherPlayers();
    return others.empty() ? 0 : platform::PropertyOr(others.front().properties, key, 0);
}

bool AreBothInningsComplete() {
    return OwnProperty(room_keys::kInningsComplete) == 1 &&
           OpponentProperty(room_keys::kInningsComplete) == 1;
}

}  // namespace

// Starts a poll that runs at once and then every second until both clients hold the final data. A
// repeated call after the result is shown does nothing, so the state is not entered again and no
// new poll begins.
void MultiplayerGameManager::RPC_SyncShowResultState() {
    if (isResultShown) return;
    isGameOverAndFetchingResults = true;
    matchManager->ShowWaitingMessage(true, WaitingMessageType::FetchingResult);
    Reset_OutOfFocuse_TimeLeft();
    EnterState(CurrentGameState::ResultScreen);
    InvokeRepeating("Invoke_SyncResultStatus", 0, 1);
}

// One tick of the poll. A tick that can't decide yet simply returns and leaves the poll running,
// while a tick that can decide cancels it before it goes on.
void MultiplayerGameManager::Invoke_SyncResultStatus() {
    if (isResultShown) return CancelInvoke("Invoke_SyncResultStatus");
    // Without a room, or while the service is not ready, nothing can be read or written. The next
    // tick tries again a second later.
    if (!Rooms().CurrentRoom() || !Rooms().IsReady()) return;

    const bool isAlone = Rooms().OtherPlayers().empty();
    if (!isAlone) {
        // The flag is written again on each tick until myGpDataReady is set, so one lost write
        // does not stall the exchange.
        if (!matchManager->myGpDataReady) room_keys::Write({{keys.GetKey_RoomResultSync(true), 1}});
        matchManager->waitingForData =
            !matchManager->myGpDataReady || !matchManager->oppoGpDataReady;
        // Both sides must be ready. If one flag is still false, the waiting message stays up and
        // the scores are not compared.
        if (matchManager->waitingForData) return;
    }
    CancelInvoke("Invoke_SyncResultStatus");
    matchManager->ShowWaitingMessage(false, WaitingMessageType::FetchingResult);
    // The opponent has left the room. If the sync state read here is not 1, the scores may be
    // incomplete, so the connection popup takes the place of a comparison. If it is 1, the match
    // is decided as usual.
    if (isAlone && Check_DidPlayerSynced_ResultState(false) != 1)
        return ShowConnectionLostPopUP(true);
    CheckForResult_FYRLive();
}

// Compares the two totals held on this client: 120 against 118 is a win, 120 against 120 sets
// isTie. ShowResultPage looks at isTie before isWon when it reports the outcome.
void MultiplayerGameManager::CheckForResult_FYRLive() {
    if (playerScoreVal == opponentScoreVal) {
        isTie = true;
    } else {
        isWon = playerScoreVal > opponentScoreVal;
    }
    if (isResultShown) return;
    playerFinalResultWon = isWon;
    ShowResultPage(isWon, true);
}

// Closes the match on this client. With triggerScoreUpdate the result goes to the server and the
// screen waits for its answer; without it a local result is shown straight away and marked as not
// counted.
void MultiplayerGameManager::ShowResultPage(bool isWin, bool triggerScoreUpdate) {
    DataBankManager& store = *DataBankManager::Instance();
    isWon = isWin;
    // Set before the upload starts, because RPC_SyncShowResultState, the poll and
    // CheckForResult_FYRLive all test it to avoid showing a second result.
    isResultShown = true;
    if (isWon && isOppoLostConnection) connectionLostDescription->SetActive(true);
    store.isGamePlayStarted = false;
    store.MatchCompleted(isWon, playerScoreVal, isWon ? kXpOfWin : kXpOfLoss);
    if (MatchRoad* road = MatchRoad::Current())
        road->MatchEnded(isTie   ? MatchOutcome::Tied
                         : isWon ? MatchOutcome::Win
                                 : MatchOutcome::Lost);
    triggerScoreUpdate ? UploadScore() : ManipulateGameResult();
    // The room can go now: the upload's handlers work from the manager's members, the prefs and
    // the store, not from room properties.
    if (Rooms().IsConnected()) Rooms().Disconnect();
}

// Collects the facts at the moment of the call, so a retried upload gathers them afresh. Without a
// stored helper a default one stands in, and the bot's name stays empty when the opponent is a
// person.
MatchFacts MultiplayerGameManager::FactsForUpload() const {
    const DataBankManager& store = *DataBankManager::Instance();
    const UpdateScoreHelper opponent =
        store._updateScoreHelper ? *store._updateScoreHelper : UpdateScoreHelper();
    return {
        .isBot = opponent.is_bot,
        .botName = opponent.is_bot ? store.GetRandomBotName() : "",
        .opponentId = opponent.opponent_id,
        .playerWon = isWon,
        .dl_method = dl_method,
        .hasMatchStarted = matchManager->hasMatchStarted,
        .isAbandoned = isAbandoned,
        .powerUpUsed = powerUpsUsed,
        .sixDistanceList = sixDistanceList,
        .twoXList = twoXList,
        .specialShotList = specialShotList,
        .fieldingNftList = fieldingNftList,
        .playerLostWickets = matchManager->scoreController->VEKWicket(),
        .totalWicketsTaken = total_OppoWickets,
    };
}

// Used for the first attempt and again by the popup's RETRY button. The indicator turned on here
// is turned off by OfferToUploadAgain when the upload fails, or by GetWinResultKitBagCallback on
// the way to the result animation.
void MultiplayerGameManager::UploadScore() {
    m_levelOverUIController->Show_ApiLoading(true);
    DataBankManager::Instance()->UpdateTournamentScore(
        playerScoreData, opponentScoreData, FactsForUpload(),
        WhileAlive(this, &MultiplayerGameManager::OnResponse_AddScoreTournament),
        WhileAlive(this, &MultiplayerGameManager::ShowPlayedResult));
}

void MultiplayerGameManager::LeaveRoomAfterMatchCompleted() {
    // A failed upload shows its popup, which the busy indicator must not cover.
    if (!isPlayerResultShown) m_levelOverUIController->Show_ApiLoading(false);
    // ShowResultPage may already have disconnected, so the room is checked before it is left.
    if (!IsAgainstBot() && Rooms().InRoom()) Rooms().LeaveRoom();
}

void MultiplayerGameManager::OnResponse_AddScoreTournament(
    const std::optional<GameResult>& answer) {
    isPlayerResultShown = true;
    go_InternetPanel->SetActive(false);
    if (answer) return ShowUploadedResult(*answer);
    if (DataBankManager::Instance()->GetCurrentGameMode() != GameMode::PracticeMode)
        return OfferToUploadAgain();

    // Nothing is at stake, and the user's progress stays as it is.
    const DataBankManager& store = *DataBankManager::Instance();
    const ORVA_UserData& user = store.User();
    const int runs = matchManager->scoreController->RunsTaken();
    // StoreAnswer will copy this result over the user, so the present level, experience and kit
    // bag are put in to survive that. The win needs strictly more runs than the opponent: 40
    // against 40 is not one.
    GameResult result{.userScoreData = {.score = runs,
                                        .win_status = opponentScoreVal < runs,
                                        .current_vrd_xps = user.current_vrd_xps,
                                        .vrd_level = user.vrd_level,
                                        .levelUpKitbag = user.level_up_kitbag}};
    result.userScoreData.four = store.GetCurrentGameStatsValue(StatsKey::Boundary);
    result.userScoreData.six = store.GetCurrentGameStatsValue(StatsKey::Sixer);
    ShowUploadedResult(result);
}

// RETRY goes through UploadScore again, which turns the indicator back on, and a second failure
// comes back here. HOME leaves without another attempt.
void MultiplayerGameManager::OfferToUploadAgain() {
    m_levelOverUIController->Show_ApiLoading(false);
    GenericPopup::instance->ShowPopup({
        .Header = "NOTICE",
        .Content = "There seems to be a connection issue with the internet. Trying to resend your "
                   "points to the server. Please wait...",
        .YesButtonString = "RETRY",
        .NoButtonString = "HOME",
        .YesButtonCallback = WhileAlive(this, &MultiplayerGameManager::UploadScore),
        .NoButtonCallback = WhileAlive(this, &MultiplayerGameManager::LoadHome),
    });
}

void MultiplayerGameManager::ShowUploadedResult(GameResult result) {
    // The server counts no total below zero.
    int& score = result.userScoreData.score;
    // If the server sends 0 and the local total is -3, then -3 is shown and stored. A local total
    // of 5 against the server's 0 leaves the 0 alone.
    if (score == 0 && playerScoreVal < 0) score = playerScoreVal;

    LevelOverData data = BasicResult(opponentScoreVal, dl_method);
    AddAnswer(data, result);
    data.wicketsLost = playerWicketVal;
    data.wicketRuns = matchManager->scoreController->RunsLostToWickets();
    // Comes before the challenge check, so the user's progress and the pot are stored even when no
    // result screen follows.
    StoreAnswer(result);
    // When there is a challenge and Take accepts the runs, the match is hidden and the function
    // ends here, without the result screen or a kit bag request.
    if (challengeEnd && challengeEnd->Take(matchManager->scoreController->RunsTaken())) {
        matchManager->ShowWaitingMessage(false, WaitingMessageType::SyncingData);
        return m_levelOverUIController->HideMatch();
    }
    m_levelOverUIController->Setup_ResultScreen(data);
    matchManager->ShowWaitingMessage(false, WaitingMessageType::SyncingData);
    // With no kit bag to fetch, the callback is called directly with nothing. That clears an
    // earlier kit bag and starts the result animation just as a real reply would.
    if (!WinsKitBag(data._isWon)) return GetWinResultKitBagCallback(std::nullopt);

    const DataBankManager& store = *DataBankManager::Instance();
    m_levelOverUIController->Show_ApiLoading(true);
    ServerManager::Instance->GetWinResultKitBag(
        store.Pot()._id, store._gameAuth ? store._gameAuth->game_id : "",
        WhileAlive(this, &MultiplayerGameManager::GetWinResultKitBagCallback));
}

// Uploaded and local results both pass through here. The kit bag, or its absence, is stored before
// the animation starts, so the screen does not find the one from an earlier match.
void MultiplayerGameManager::GetWinResultKitBagCallback(
    const std::optional<KitBagOpeningResult>& result) {
    m_levelOverUIController->Show_ApiLoading(false);
    DataBankManager::Instance()->SetWinKitBagResult(result);
    m_levelOverUIController->ShowResultAnim();
}

void MultiplayerGameManager::ManipulateGameResult() {
    LevelOverData data = BasicResult(opponentScoreVal, dl_method);
    data.disConnectionMessage = "YOUR CONNECTION HAS BEEN LOST!";
    data.isCounted = false;
    ShowLocalResult(std::move(data));
}

// The server may have counted the match, and is asked again until it answers: the screen shows
// the match as it was played, and the home what the server holds.
void MultiplayerGameManager::ShowPlayedResult() {
    const DataBankManager& store = *DataBankManager::Instance();
    LevelOverData data = BasicResult(opponentScoreVal, dl_method);
    data._isWon = isWon;
    data.total_4s_hit = store.GetCurrentGameStatsValue(StatsKey::Boundary);
    data.total_6s_hit = store.GetCurrentGameStatsValue(StatsKey::Sixer);
    data.total_Wickets_hit = total_OppoWickets;
    data.disConnectionMessage = "The server's answer could not be read";
    data.isCounted = false;
    // Sets this result apart from the one of a lost connection, which is also not counted but has
    // no answer outstanding.
    data.awaitingServer = true;
    ShowLocalResult(std::move(data));
    ServerManager::Instance->ShowToast(
        "The server's answer could not be read. Your result is kept and sent again until the "
        "server counts it.");
}

// The shared end of ManipulateGameResult and ShowPlayedResult, which differ in the fields they set
// beforehand. It fills in the totals from the manager and the store, since there is no answer to
// take them from.
void MultiplayerGameManager::ShowLocalResult(LevelOverData data) {
    DataBankManager& store = *DataBankManager::Instance();
    isPlayerResultShown = true;
    go_InternetPanel->SetActive(false);
    data.totalRun_Player = playerScoreVal;
    data.wicketsLost = playerWicketVal;
    data.wicketRuns = matchManager->scoreController->RunsLostToWickets();
    // StoreAnswer has not run for this match, so the stored count does not include it: 4 in the
    // store is shown as 5. The store itself is left unchanged.
    data.totalMatchConnected = store.Pot().totalMatchConnected + 1;
    data.totalPTS = store.Pot().user_total_points;
    store.Set_GameResult(std::nullopt);
    m_levelOverUIController->Setup_ResultScreen(data);
    // This also forgets the kit bag of an earlier win.
    GetWinResultKitBagCallback(std::nullopt);
    matchManager->ShowWaitingMessage(false, WaitingMessageType::SyncingData);
}

// Publishes the final score as room properties, which the other client's ShowResult reads.
// kInningsComplete tells both sides that this innings is over, and the poll then looks every tenth
// of a second for the opponent's flag.
void MultiplayerGameManager::RPC_ShowResult() {
    using namespace room_keys;
    Rooms().SetLocalPlayerProperties({{kUserName, Prefs::GetString(match_prefs::kUserName)},
                                      {kScore, playerScoreVal},
                                      {kWicketsLost, playerWicketVal},
                                      {kBallsComplete, localBalls},
                                      {kInningsComplete, 1},
                                      {kForfeit, 0},
                                      {kInGameScene, 1}});
    InvokeRepeating("CheckIfReadyForResult", 0.1f, 0.1f);
}

void MultiplayerGameManager::CheckIfReadyForResult() {
    if (!AreBothInningsComplete()) return;
    // The call goes to all, this client included, and both clients run the same poll. ShowResult
    // can therefore arrive twice, which TakePropertyResult allows for.
    Rooms().CallRemote(room_keys::kShowResult, RoomClient::CallTarget::All);
    CancelInvoke("CheckIfReadyForResult");
}

void MultiplayerGameManager::ShowResult() {
    // Unasked, the other client could end this match without any result screen.
    if (!AreBothInningsComplete()) return;
    // The opponent's runs come from their room property, which RPC_ShowResult wrote, and not from
    // the total that this client counted ball by ball.
    const int opponentRuns = OpponentProperty(room_keys::kScore);
    if (opponentRuns == playerScoreVal) {
        isTie = true;
    } else {
        isWon = opponentRuns < playerScoreVal;
    }
    TakePropertyResult();
}

void MultiplayerGameManager::ForfeitMatch() {
    // The property is written before the call goes out, because ShowForfeitResult on each client
    // tells from it who gave up.
    Rooms().SetLocalPlayerProperties({{room_keys::kForfeit, 1}});
    Rooms().CallRemote(room_keys::kShowForfeitResult, RoomClient::CallTarget::All);
}

void MultiplayerGameManager::ShowForfeitResult() {
    if (OwnProperty(room_keys::kForfeit) == 1) {
        isWon = false;
        return ShowPlayerLostResult("");
    }
    // Stopping the clock here would leave the user in a frozen match.
    if (OpponentProperty(room_keys::kForfeit) == 1) ShowConnectionLostPopUP(true);
}

// Shares the closing steps of a lost match. The difference lies in isWon, and the text that is
// passed is ignored.
void MultiplayerGameManager::ShowPlayerWonResult() {
    isWon = true;
    ShowPlayerLostResult("");
}

void MultiplayerGameManager::ShowPlayerLostResult(const std::string&) {
    TakePropertyResult();
    Time::SetScale(0);
}

void MultiplayerGameManager::TakePropertyResult() {
    isResultShown = true;
    // The exchange lets the first call through and turns later ones away, so a result that arrives
    // twice leaves the room at most once.
    if (!std::exchange(isRewardsCredited, true) && AreBothInningsComplete()) Rooms().LeaveRoom();
}

}  // namespace game

// Checkpoints, events and remote calls.
#include <algorithm>

#include "engine/core/json_records.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"
#include "game/batting/input/batting_joystick_pad.h"
#include "game/bowling_fielding/fielding/fielding_manager.h"
#include "game/bowling_fielding/selection/bowler_selector.h"
#include "game/foundation/players/xml_game_players.h"
#include "game/foundation/util/find.h"
#include "game/match/director/match_manager.h"
#include "game/multiplayer/hud/emoji_panel.h"
#include "game/multiplayer/match/multiplayer_game_manager.h"
#include "game/multiplayer/rooms/room_keys.h"
#include "game/session/store/data_bank_manager.h"

namespace game {
namespace {

using platform::RoomClient;
using platform::RoomProperties;
using platform::RoomValue;

constexpr int kMostPowerUps = 99;

/// A mark of another type counts as set, so that it can't hold this client up.
int MarkOf(const RoomProperties& properties, const std::string& key) {
    return properties.contains(key) ? platform::PropertyOr(properties, key, 1) : 0;
}

// Outside a room this returns a lasting empty table, so checkpoint reads find no marks and no text
// instead of following a null room.
const RoomProperties& RoomTable() {
    static const RoomProperties kNone;
    const platform::Room* room = RoomClient::Instance().CurrentRoom();
    return room ? room->properties : kNone;
}

// Turns text from the other client into a count that can be shown: "7" gives 7, "150" gives 99,
// and "-2" or text that is no number gives 0.
int PowerUpCount(const std::string& content) {
    return std::clamp(text::ToInt(content).value_or(0), 0, kMostPowerUps);
}

}  // namespace

// Fixes both user ids as soon as another player is present. Later calls return early, so the ids
// stay the same if the opponent leaves or reconnects, and checkpoints written earlier can still be
// found.
void MultiplayerGameManager::FillCheckpointKeys() {
    const std::vector<platform::RoomPlayer> others = Rooms().OtherPlayers();
    if (!keys.oppoUserId.empty() || others.empty()) return;
    keys.Set_UserIds(Rooms().LocalPlayer().userId, others.front().userId);
}

// Moves the match to a new checkpoint. Both ready flags are cleared, since they speak of the state
// that was current when they were set and would otherwise let the next one pass at once.
void MultiplayerGameManager::EnterState(CurrentGameState state) {
    matchManager->currentGameState = state;
    matchManager->myGpDataReady = matchManager->oppoGpDataReady = false;
    matchManager->waitingForData = false;
}

// The count has to match exactly and no listed player may be inactive, so a player who is still
// listed but has dropped out makes this false.
bool MultiplayerGameManager::HasActivePlayers(int count) {
    return Rooms().PlayerCount() == count &&
           std::ranges::none_of(Rooms().Players(), &platform::RoomPlayer::isInactive);
}

bool MultiplayerGameManager::SetMyGameStartState() {
    return room_keys::Write({{keys.GetKey_GameStartStateSync(true), 1}});
}

// Mark and data go out in a single write. The check for both users needs the two together, so a
// mark without its text does not complete the selection.
bool MultiplayerGameManager::SetMyCurrentBowlerSelectionState(int overNumber,
                                                              const std::string& myData) {
    return room_keys::Write({{keys.GetKey_BowlerSelectionStateSync(true, overNumber), 1},
                             {keys.GetKey_BowlerSelectionDataStateSync(true, overNumber), myData}});
}

// Uses the ball number in both keys, so each ball has its own checkpoint and an earlier ball's
// data can't be taken for this one.
bool MultiplayerGameManager::SetMyCurrentBallState(int ballNumber, const std::string& myData) {
    return room_keys::Write({{keys.GetKey_BallStateSync(true, ballNumber), 1},
                             {keys.GetKey_BallDataStateSync(true, ballNumber), myData}});
}

// This and the three checks after it read the room's whole table, not just the latest change. The
// result is 0 for an absent mark, so they also work for something written earlier.
int MultiplayerGameManager::Check_DidPlayerSynced_GameStartState(bool isItMine) const {
    return MarkOf(RoomTable(), keys.GetKey_GameStartStateSync(isItMine));
}

int MultiplayerGameManager::Check_DidPlayerSynced_BowlerSelectionState(bool isItMine,
                                                                       int overNumber) const {
    return MarkOf(RoomTable(), keys.GetKey_BowlerSelectionStateSync(isItMine, overNumber));
}

int MultiplayerGameManager::Check_DidPlayerSynced_BallState(bool isItMine, int ballCount) const {
    return MarkOf(RoomTable(), keys.GetKey_BallStateSync(isItMine, ballCount));
}

int MultiplayerGameManager::Check_DidPlayerSynced_ResultState(bool isItMine) const {
    return MarkOf(RoomTable(), keys.GetKey_RoomResultSync(isItMine));
}

std::string MultiplayerGameManager::GetContentFromPlayer_BowlerSelectionState(
    bool isItMine, int overNumber) const {
    return room_keys::TextOf(RoomTable(),
                             keys.GetKey_BowlerSelectionDataStateSync(isItMine, overNumber));
}

std::string MultiplayerGameManager::GetContentFromPlayer_BallState(bool isItMine,
                                                                   int ballCount) const {
    return room_keys::TextOf(RoomTable(), keys.GetKey_BallDataStateSync(isItMine, ballCount));
}

bool MultiplayerGameManager::HasBothUserGameStarted() const {
    return Check_DidPlayerSynced_GameStartState(true) == 1 &&
           Check_DidPlayerSynced_GameStartState(false) == 1;
}

// The over number is part of the keys, and both sides have to use the same one. A side counts as
// done when its mark is 1 and its text is not empty.
bool MultiplayerGameManager::HasBothUserCompletedBowlerSelection(int overNumber) const {
    const auto hasChosen = [&](bool isItMine) {
        return Check_DidPlayerSynced_BowlerSelectionState(isItMine, overNumber) == 1 &&
               !GetContentFromPlayer_BowlerSelectionState(isItMine, overNumber).empty();
    };
    return hasChosen(true) && hasChosen(false);
}

// Follows the same rule as the bowler selection: a mark of 1 with empty data still counts as
// unfinished, so the caller does not go on without a ball to read.
bool MultiplayerGameManager::HasBothUserCompletedBall(int ballNumber) const {
    const auto hasPlayed = [&](bool isItMine) {
        return Check_DidPlayerSynced_BallState(isItMine, ballNumber) == 1 &&
               !GetContentFromPlayer_BallState(isItMine, ballNumber).empty();
    };
    return hasPlayed(true) && hasPlayed(false);
}

void MultiplayerGameManager::OnRoomPropertiesChanged(const RoomProperties& written) {
    room_keys::LogChanges(written);
    UpdateGameStateWithRoomProps(written);
}

// Sets the ready flags from a single property change, judged by the current state. It raises flags
// and does not clear them, which is left to EnterState. A write that belongs to another state
// leaves no flag, but it can still be found in the room's table.
void MultiplayerGameManager::UpdateGameStateWithRoomProps(
    const RoomProperties& propertiesThatChanged) {
    const ScoreController& score = *matchManager->scoreController;
    const auto hasMark = [&](const std::string& key) {
        return MarkOf(propertiesThatChanged, key) != 0;
    };
    const auto hasText = [&](const std::string& key) {
        return !room_keys::TextOf(propertiesThatChanged, key).empty();
    };
    // Picks the key that matters in the current state. Selection and play test the data text
    // itself, while start and result have just a mark to test.
    const auto isReady = [&](bool isItMine) {
        switch (matchManager->currentGameState) {
            case CurrentGameState::GameStart:
                return hasMark(keys.GetKey_GameStartStateSync(isItMine));
            case CurrentGameState::BowlerSelection:
                // Overs are numbered from 1 in these keys: with two overs complete, the choice
                // being made is for over 3.
                return hasText(keys.GetKey_BowlerSelectionDataStateSync(
                    isItMine, score.TotalOversComplete() + 1));
            case CurrentGameState::GamePlay:
                // The key takes the number of completed balls without adding one, unlike the over
                // number above.
                return hasText(keys.GetKey_BallDataStateSync(isItMine, score.BallsComplete()));
            case CurrentGameState::ResultScreen:
                return hasMark(keys.GetKey_RoomResultSync(isItMine));
        }
        // A state that has no checkpoint reports not ready, so changes in it leave both flags as
        // they are.
        return false;
    };
    // The two sides are tested separately, since one change may carry the data of either of them.
    if (isReady(true)) matchManager->myGpDataReady = true;
    if (isReady(false)) matchManager->oppoGpDataReady = true;
}

void MultiplayerGameManager::Raise(MatchEvent event, RoomValue payload) {
    Rooms().RaiseEvent(static_cast<int>(event), std::move(payload));
}

// Sends the user's choice first, then waits if the opponent's has not come in. The event goes out
// in both cases, because the other client needs it whoever chose first.
void MultiplayerGameManager::SelectedBowler(const MatchPlayer& player) {
    const DataBankManager& store = *DataBankManager::Instance();
    Raise(MatchEvent::BowlerChosen,
          json::Write(BowlerSelectionData{store.selectedMyBowlerIndex,
                                          player.id,
                                          store.GetFieldingNftForCurrentBowler(player),
                                          {"1_1"}}));
    FieldingManager::_instance->OppoJersey = player.jerseyName;
    // Stops the previous wait before the handle is used again, so that two waits can't run at the
    // same time.
    matchSyncCheckCoroutine.Stop();
    if (matchManager->bowlerSelector->isOppoDataReceived)
        return matchManager->ShowWaitingMessage(false, WaitingMessageType::SyncingData);
    matchSyncCheckCoroutine = StartRoutine(WaitForBowlerChoice());
}

Routine MultiplayerGameManager::WaitForBowlerChoice() {
    matchManager->ShowWaitingMessage(true, WaitingMessageType::WaitForOpponent);
    co_await RealSeconds(1);
}

void MultiplayerGameManager::ShownBowlerSelection() {
    Raise(MatchEvent::BowlerSelectionShown, true);
}

void MultiplayerGameManager::UpdateCatchToOpp() {
    Raise(MatchEvent::Catch, catchData.ToText());
}

// Goes out as a bool, as does the power-up for this ball. TakeEvent accepts these two events just
// in that type, so sending text instead would have them ignored.
void MultiplayerGameManager::UpdateSpecialShotToOpp() {
    Raise(MatchEvent::SpecialShot, matchManager->battingController->GetBatsman(1)->isSpecialShot);
}

void MultiplayerGameManager::UpdatePowerUpToOpp() {
    Raise(MatchEvent::PowerUpThisBall, powerUpUsedThisBall);
}

// The count is sent as text because the receiver parses it with PowerUpCount. It is the total used
// so far and not a difference, so a repeated event does no harm.
void MultiplayerGameManager::UpdatePowerUpUseToOpponent() {
    Raise(MatchEvent::PowerUpsUsed, std::to_string(powerUpsUsed));
}

void MultiplayerGameManager::UpdateTotalPowerups() {
    Raise(MatchEvent::PowerUpAllowance,
          std::to_string(battingJoystickController->teamBatPowerCount));
}

// Starts sending the ball record after 0.1 seconds and then once a second until it is
// acknowledged. The two flags are cleared first, or the first run could stop at once on the result
// of the previous ball.
void MultiplayerGameManager::RPC_Score() {
    isEventSentSuccessfully = isPlayerDataUpdated = false;
    InvokeRepeating("updateScoreforOpponenet", 0.1f, 1);
}

// One attempt at exchanging scores. It stops itself once all three flags are set, and also when
// the result is on screen or nobody else is in the room. The name in CancelInvoke has to match the
// one given to InvokeRepeating.
void MultiplayerGameManager::updateScoreforOpponenet() {
    const auto stop = [this] { CancelInvoke("updateScoreforOpponenet"); };
    if (isPlayerDataUpdated && isOppoDataUpdated && isEventSentSuccessfully) return stop();

    const BattingController& batting = *matchManager->battingController;
    // The order and separators are part of the protocol between the clients. A score of 45 for 2
    // with batting orders 3 and 4 gives "45/2_3_4" after the first field, and the two flags at the
    // end are written as 1 or 0.
    playerScoreData =
        fmt::format("{}_{}/{}_{}_{}_{}_{}_{}_{:d}_{:d}", playerBallByBallScoreForOpponent,
                    playerScoreVal, playerWicketVal, batting.striker->GetProfile().battingOrder,
                    batting.nonStriker->GetProfile().battingOrder, localBalls,
                    playerBallByBallSixForOpponent, matchManager->scoreController->VEKWicket(),
                    batting.GetBatsman(1)->isSpecialShot, powerUpUsedThisBall);
    if (isResultShown) return stop();
    // Returns without stopping, so the next run a second later tries again once the room is ready.
    if (!Rooms().InRoom() || !Rooms().IsReady()) return log::Info("The score waits for the room");
    if (Rooms().OtherPlayers().empty()) return stop();

    Raise(MatchEvent::BallRecord, playerScoreData);
    UpdatePowerUpUseToOpponent();
    // A record raised while the opponent is missing or inactive does not count as sent, so the
    // repeat goes on and sends it again.
    isEventSentSuccessfully = HasActivePlayers(2);
    // The opponent's own record is the acknowledgement.
    if (isOppoDataUpdated) isPlayerDataUpdated = true;
}

// The call goes to the other players and not back to the sender, so the user's own emoji has to be
// shown separately.
void MultiplayerGameManager::SendMyEmoji(int id) {
    Rooms().CallRemote(room_keys::kShowEmoji, RoomClient::CallTarget::Others, {id});
}

void MultiplayerGameManager::SendMySpecialShot(int id) {
    Rooms().CallRemote(room_keys::kShowSpecialShot, RoomClient::CallTarget::Others, {id});
}

void MultiplayerGameManager::OnRoomEvent(int code, const RoomValue& payload) {
    if (!TakeEvent(static_cast<MatchEvent>(code), payload))
        log::Warning("Ignored a malformed room event {}", code);
}

// Sorts an event by its payload type first and its code second. False means that the type does not
// fit the event or the content could not be used, and OnRoomEvent then logs it.
bool MultiplayerGameManager::TakeEvent(MatchEvent event, const RoomValue& payload) {
    if (const bool* flag = std::get_if<bool>(&payload)) {
        switch (event) {
            case MatchEvent::SpecialShot: isOppoSplShot = *flag; return true;
            case MatchEvent::PowerUpThisBall: isOppoPowerUp = *flag; return true;
            case MatchEvent::BowlerSelectionShown:
                log::Info("The opponent is choosing a bowler");
                return true;
            default: return false;
        }
    }
    const std::string* content = std::get_if<std::string>(&payload);
    if (!content) return false;
    switch (event) {
        case MatchEvent::BowlerChosen: return TakeBowlerChoice(*content);
        case MatchEvent::Catch: return TakeCatch(*content);
        // Just the exact text "true" is a wish for a rematch; other text withdraws it.
        case MatchEvent::RematchWish:
            *content == "true" ? AIRematchData() : void(isOppoRematch = false);
            return true;
        case MatchEvent::PowerUpsUsed:
            SetOpponentUsedCount(PowerUpCount(*content));
            matchSyncCheckCoroutine.Stop();
            return true;
        case MatchEvent::PowerUpAllowance:
            oppoTotalPowerUps = PowerUpCount(*content);
            // Filling the panel would wipe a score.
            if (ballCountFromOpponent == 0) FillOpponentPanel(oppoTotalPowerUps);
            return true;
        case MatchEvent::BallRecord:
            // The sender repeats its record every second, so copies that come after the first
            // accepted one are dropped. They still count as understood and cause no warning.
            if (!isOppoDataUpdated) Update_Opponent_ScoreData(*content);
            return true;
        default: return false;
    }
}

// Checks the content, the selection rows and the bowler's id before it changes anything, so a
// refused choice leaves the store and the screen as they were.
bool MultiplayerGameManager::TakeBowlerChoice(const std::string& content) {
    const auto choice = json::TryRead<BowlerSelectionData>(content);
    // Before the first selection there is no row to put him in.
    if (!choice || matchManager->bowlerSelector->items.empty()) return false;
    // The id is looked up in this client's own copy of the opposing team, so a bowler who is not
    // in that team is refused.
    const auto bowler =
        FindBy(*matchManager->xmlGamePlayers->OpponentTeam.players, &MatchPlayer::id, choice->id);
    if (!bowler) return false;

    DataBankManager& store = *DataBankManager::Instance();
    store.selectedOpponentBowlerIndex = choice->selectedBowlerIndex;
    store.FusorFieldingNft_Ids = choice->fnftIds;
    matchManager->bowlerSelector->SetOppoBowler(*bowler);
    matchManager->bowlerSelector->Set_SelectedBowlerUi(choice->selectedBowlerIndex);
    // A running wait means that the user has already chosen and sees the waiting message, so it is
    // taken down here. Otherwise the user is still choosing and there is none to remove.
    if (matchSyncCheckCoroutine.IsRunning()) {
        matchSyncCheckCoroutine.Stop();
        matchManager->ShowWaitingMessage(false, WaitingMessageType::SyncingData);
    }
    return true;
}

bool MultiplayerGameManager::TakeCatch(const std::string& content) {
    const std::optional<CatchDatas> taken = CatchDatas::Read(content);
    if (!taken) return false;
    // The id alone tells the kinds of catch apart: those below the first boundary id are shown at
    // a position, the others by their id.
    if (taken->CatchId < CatchDatas::kFirstBoundaryCatch) {
        FieldingManager::_instance->ShowOppoFielderCatch(*taken->Position(), taken->CatchId);
    } else {
        FieldingManager::_instance->ShowOppoFielderBoundaryCatch(taken->CatchId);
    }
    return true;
}

void MultiplayerGameManager::OnRemoteCall(const std::string& name,
                                          const std::vector<RoomValue>& arguments) {
    // Looks at the first argument and accepts it just as an int. The emoji and special shot calls
    // fall through to the warning without it, while the calls below them need no argument.
    const int* id = arguments.empty() ? nullptr : std::get_if<int>(&arguments.front());
    if (name == room_keys::kShowEmoji && id) return emojiPanel->ShowOpponentEmoji(*id);
    if (name == room_keys::kShowSpecialShot && id) return ShowOpponentSpecialShot(*id);
    if (name == room_keys::kRematch) return Rematch();
    if (name == room_keys::kShowResult) return ShowResult();
    if (name == room_keys::kShowForfeitResult) return ShowForfeitResult();
    log::Warning("Ignored an unknown or malformed remote call");
}

}  // namespace game

// Drops, absences and the popup that ends a broken match.
#include "engine/core/clock.h"
#include "engine/ui/label.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/config/scene_names.h"
#include "game/match/director/match_manager.h"
#include "game/match/match_mode.h"
#include "game/multiplayer/match/multiplayer_game_manager.h"
#include "game/multiplayer/rooms/room_keys.h"
#include "game/presentation/stadium/curtain.h"
#include "game/session/facade/server_manager.h"
#include "game/session/store/data_bank_manager.h"
#include "platform/storage/prefs.h"

namespace game {
namespace {

using platform::DisconnectCause;
using platform::Prefs;

/// A second more than the room keeps a seat.
constexpr double kReconnectSeconds = 16;

// Kept as text in the preferences, where OnApplicationFocus parses it. An empty string means that
// no absence is being timed.
void NoteAbsence() {
    Prefs::SetString(match_prefs::kMinimizedTime,
                     DataBankManager::Instance()->GetServerTime().ToString());
}

}  // namespace

// A range test, so it depends on the order of the enum: a cause inserted between these two becomes
// recoverable.
bool MultiplayerGameManager::CanRecoverFromDisconnect(DisconnectCause cause) {
    return cause >= DisconnectCause::ConnectError && cause <= DisconnectCause::ServerReasonUnknown;
}

void MultiplayerGameManager::OnDisconnected(DisconnectCause cause) {
    // Only the first drop sets the time. With drops at 100 and 110 seconds, the window still
    // closes at 116.
    if (!disconnectTime) disconnectTime = Time::RealNow();
    if (cause == DisconnectCause::SignedOut) return ServerManager::Instance->ShowLoggedOutPopup();
    // EndMatchForAbsence disconnects on purpose, and that must not start a reconnection.
    if (userOutOfFocusLost || IsWorldCupMode()) return;
    CanRecoverFromDisconnect(cause) ? Recover() : ShowConnectionLostPopUP(false);
}

void MultiplayerGameManager::Recover() {
    // After a drop at 100 seconds, an attempt at 115 is made and one at 116 is refused.
    const bool isInTime = !disconnectTime || Time::RealNow() - *disconnectTime < kReconnectSeconds;
    // A late call makes no attempt at all. An attempt that starts but fails afterwards is reported
    // through OnJoinFailed.
    if (!isInTime || !Rooms().ReconnectAndRejoin()) ShowConnectionLostPopUP(false);
}

void MultiplayerGameManager::OnRoomJoined() {
    // The next drop gets a full window of its own.
    disconnectTime.reset();
    matchManager->ShowWaitingMessage(false, WaitingMessageType::UserConnectionLost);
    FillCheckpointKeys();
    if (!Rooms().CurrentRoom()) return;
    // What was written during the drop is not sent again.
    UpdateGameStateWithRoomProps(Rooms().CurrentRoom()->properties);
    // Nor is the news that the opponent's seat has expired.
    CheckOnlinePlayer(false);
}

void MultiplayerGameManager::OnJoinFailed(platform::JoinError, const std::string&) {
    ShowConnectionLostPopUP(false);
}

void MultiplayerGameManager::OnRoomLeft() {
    if (!isResultShown)
        matchManager->ShowWaitingMessage(true, WaitingMessageType::UserConnectionLost);
}

void MultiplayerGameManager::OnPlayerEntered(const platform::RoomPlayer&) {
    // Acts only when the room is full again: two players against a person, otherwise one.
    if (Rooms().PlayerCount() != (IsAgainstPerson() ? 2 : 1)) return;
    const WaitingMessageType lost = IsAgainstPerson() ? WaitingMessageType::OpponentConnectionLost
                                                      : WaitingMessageType::UserConnectionLost;
    matchManager->ShowWaitingMessage(
        false, isGameOverAndFetchingResults ? WaitingMessageType::FetchingResult : lost);
}

void MultiplayerGameManager::OnPlayerLeft(const platform::RoomPlayer& player) {
    if (!IsAgainstPerson() || isResultShown) return;
    // Below two, the seat itself is gone and the match is settled now. With both seats still
    // counted, the player may return, so a waiting notice is enough.
    if (Rooms().PlayerCount() < 2) {
        matchSyncCheckCoroutine.Stop();
        return CheckOnlinePlayer(true);
    }
    // One who has finished the match disconnects on purpose.
    if (Check_DidPlayerSynced_ResultState(false) == 1) return;
    matchManager->ShowWaitingMessage(true, Rooms().IsLocal(player)
                                               ? WaitingMessageType::UserConnectionLost
                                               : WaitingMessageType::OpponentConnectionLost);
}

// Settles a match that a player has left. An empty player list changes nothing.
void MultiplayerGameManager::CheckOnlinePlayer(bool isDefaultWinnerSet) {
    if (isResultShown || !IsAgainstPerson()) return;
    const std::vector<platform::RoomPlayer> players = Rooms().Players();
    if (players.size() == 1) {
        // An opponent who has reached the result checkpoint has finished the innings, so the
        // scores decide and not the departure.
        if (Check_DidPlayerSynced_ResultState(false) == 1) return CheckForResult_FYRLive();
        // If the one who remains is this player, it is the opponent who was lost.
        ShowConnectionLostPopUP(Rooms().IsLocal(players.front()));
    } else if (players.size() == 2 && isDefaultWinnerSet) {
        ShowConnectionLostPopUP(true);
    }
}

bool MultiplayerGameManager::CheckInternet() {
    // This tests the connection to the room service, not the network in general.
    if (!IsInternetAvailable()) ShowConnectionLostPopUP(false);
    return IsInternetAvailable();
}

void MultiplayerGameManager::ShowConnectionLostPopUP(bool isOppoLost) {
    // The first caller wins. Later drops, and drops after a normal result, return here, and the
    // flag also makes DataSync cancel itself.
    if (std::exchange(isResultShown, true)) return;
    matchManager->ShowWaitingMessage(false, WaitingMessageType::SyncingData);
    // A notice of a lost connection outlasts the hiding of the one above, and would go on saying
    // that the game is reconnecting.
    matchManager->ShowWaitingMessage(false, WaitingMessageType::UserConnectionLost);
    // Before the handshake is over, the curtain would hide the popup for good.
    matchManager->curtain->CloseLoadingPanel();

    // If the opponent goes while ballCountFromOpponent is 0, the match is abandoned and nobody
    // wins. From 1 on, the same departure gives this player the win.
    isAbandoned = isOppoLost && ballCountFromOpponent == 0;
    if (isAbandoned) {
        Rooms().Disconnect();
        DataBankManager::Instance()->UpdateTournamentScore(playerScoreData, opponentScoreData,
                                                           FactsForUpload());
        OppoLostDescriptionText->SetText(MatchAbandonedContent);
    }
    PlayerLostDescriptionText->SetText(userOutOfFocusLost ? PlayerLostOutOfFocusContent
                                                          : PlayerLostDescriptionContent);
    NoInternetPopupOkButtonText->SetText(isAbandoned ? "HOME" : "OKAY");
    obj_PlayerLostConnection->SetActive(!isOppoLost);
    obj_OppoLostConnection->SetActive(isOppoLost);
    obj_ConnectionLostPopUP->SetActive(true);
    isDisconnectionPopUpShown = true;
    // OnConnectionLostOkClick reads this to choose between a win and a loss.
    isOppoLostConnection = isOppoLost;
}

void MultiplayerGameManager::OnConnectionLostOkClick() {
    obj_ConnectionLostPopUP->SetActive(false);
    // An abandoned match has no result page; its scores were handed over when the popup opened.
    if (isAbandoned) {
        PrepareToLeave();
        return scenes::Load(scene_names::kLoadingHome);
    }
    dl_method = isOppoLostConnection ? 1 : 0;
    // A lost opponent gives (true, true), a win that is uploaded. A lost connection of one's own
    // gives (false, false), a loss shown only here.
    ShowResultPage(isOppoLostConnection, isOppoLostConnection);
}

void MultiplayerGameManager::OnSkipTutorialClicked() {
    GameData::isGamePlay_FTUE = false;
    // Sends the click below down the winning path, with dl_method 1, unless the match was
    // abandoned.
    isOppoLostConnection = true;
    OnConnectionLostOkClick();
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    connectionLostDescription->SetActive(false);
}

void MultiplayerGameManager::OnApplicationPause(bool paused) {
    RoomBehaviour::OnApplicationPause(paused);
    paused ? NoteAbsence() : Prefs::SetString(match_prefs::kMinimizedTime, "");
}

void MultiplayerGameManager::OnApplicationFocus(bool focused) {
    if (IsWorldCupMode()) return;
    if (!focused) return NoteAbsence();
    // Once a result or the popup is up, absences no longer count.
    if (isPlayerResultShown || isDisconnectionPopUpShown) return;

    // Absences add up until the allowance is reset: 4 and then 3 seconds away leave 3,000 ms of
    // 10,000. Text that does not parse deducts nothing.
    if (const auto since = DateTime::Parse(Prefs::GetString(match_prefs::kMinimizedTime)))
        timeLeft_OutOfFocus -= (DataBankManager::Instance()->GetServerTime() - *since).milliseconds;
    // Cleared so that a second focus event cannot deduct the same absence again.
    Prefs::SetString(match_prefs::kMinimizedTime, "");
    timeLeft_OutOfFocus <= 0 ? EndMatchForAbsence() : CheckOnlinePlayer(false);
}

void MultiplayerGameManager::EndMatchForAbsence() {
    // Set before the disconnect, so that OnDisconnected does not try to recover and the popup
    // shows the out-of-focus text.
    userOutOfFocusLost = true;
    Rooms().Disconnect();
    ShowConnectionLostPopUP(false);
}

}  // namespace game

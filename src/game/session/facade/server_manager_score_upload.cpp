/*
 * Uploads a finished match's score and keeps it until the server has settled it. UpdateScore seals
 * the form once, sends it and lets OnScoreReply decide whether to report, forget or keep the
 * result. Kept results are sent again by one background routine, which runs until none is left for
 * the signed-in player or a try goes unanswered. FailOver and FailApiResponse form a separate path
 * that reports a failed upload, sharing a call counter and the id of the stored report.
 */
#include "game/home/popups/generic_popup.h"
#include "game/multiplayer/rooms/room_keys.h"
#include "game/session/facade/operations.h"
#include "game/session/facade/unsent_results.h"
#include "game/session/net/custom_www_form.h"
#include "game/session/store/data_bank_manager.h"
#include "platform/rooms/room_client.h"

namespace game {

using namespace operations;

namespace {

/// Every failure comes back to the reply handler, which has a popup of its own.
constexpr RequestFlags kAlwaysAnswered{.canGetForceCallback = true};

/// What a result must hold to be this match's: without them a win would read as a defeat of no
/// runs, and the account as one of no experience and an empty wallet.
constexpr std::string_view kResultNeeds[] = {
    "userScoreData.win_status",      "userScoreData.score", "userScoreData.vrd_level",
    "userScoreData.current_vrd_xps", "nonVrdWallet.coins",  "nonVrdWallet.gems",
};
// Adds the needed fields to the forced callback, so a reply without them is not taken for a
// result.
constexpr RequestFlags kResultAnswered{.canGetForceCallback = true, .needs = kResultNeeds};

// Each path holds one placeholder for the pot id, which UpdateScore fills in. Modes not named here
// share the default path.
std::string_view ScorePath(GameMode mode) {
    switch (mode) {
        case GameMode::OneVsOne: return "api/v2/onevsone/pots/{}/updatescore";
        case GameMode::PracticeMode: return "api/v2/nonvrd/practise/pots/{}/updatescore";
        case GameMode::PlayStore: return "api/v2/nonvrd/pots/{}/updatescore";
        default: return "api/v2/pots/{}/updatescore";
    }
}

/// The ticket that names the game: two players share the one that the room's creator put there.
GameAuth SharedTicket(bool isBot, const GameAuth& own) {
    const protocol::Room* room = platform::RoomClient::Instance().CurrentRoom();
    // A bot match has no second player to share with, so the player's own ticket is used, as it is
    // outside a room.
    if (isBot || !room) return own;
    const auto id = room->properties.find(room_keys::kGameId);
    const auto key = room->properties.find(room_keys::kGameKey);
    // Both properties must be there. Otherwise the own ticket is used whole, so an id is never
    // paired with the key of another ticket.
    if (id == room->properties.end() || key == room->properties.end()) return own;
    return {protocol::ToString(id->second), protocol::ToString(key->second)};
}

/// Lists travel as JSON texts inside the form's JSON.
template <class List>
std::string AsText(const List& list) {
    return Convert::ToJson(json::ToValue(list));
}

// Builds the inner "game" text. It carries the ticket's key and names either the bot or the
// opponent, never both.
std::string GameText(const MatchFacts& match, const GameAuth& ticket) {
    json::Object game{{"gameAuthId", ticket.game_key}};
    if (match.isBot) {
        game["isBot"] = true;
        game["botName"] = match.botName;
    } else {
        game["opponentId"] = match.opponentId;
    }
    return Convert::ToJson(game);
}

// Lists are turned into text and the win into 1 or 0, while the counts stay numbers. The game id
// comes from the ticket passed in, which may be the room's rather than the player's own.
json::Object ScoreFields(const ScoreUpload& upload, const GameAuth& ticket, GameMode mode) {
    const MatchFacts& match = upload.match;
    json::Object fields{
        {"pot_id", upload.pot_id},
        {"game_id", ticket.game_id},
        {"game", GameText(match, ticket)},
        {"six", upload.counts.six},
        {"four", upload.counts.four},
        {"three", upload.counts.three},
        {"two", upload.counts.two},
        {"one", upload.counts.one},
        {"dot", upload.counts.dot},
        {"wicket_taken", match.totalWicketsTaken},
        {"wicket_loose", match.playerLostWickets},
        {"win_status", match.playerWon ? 1 : 0},
        {"wicket_score", upload.wicket_score},
        {"reward_board", 0},
        {"overwise_batting_history", AsText(upload.overwise_batting_history)},
        {"overwise_bowling_history", AsText(upload.overwise_bowling_history)},
        {"dl_method", match.dl_method},
        {"isAbandoned", match.isAbandoned},
        {"runs", AsText(upload.runs)},
        {"six_distance_list", AsText(match.sixDistanceList)},
        {"twoX_list", AsText(match.twoXList)},
        {"special_shot_list", AsText(match.specialShotList)},
        {"fielding_nft_list", AsText(match.fieldingNftList)},
        {"used2x", match.powerUpUsed},
    };
    // The practice upload goes without this key, which is why it is added for all modes and then
    // removed.
    if (mode == GameMode::PracticeMode) fields.erase("isAbandoned");
    return fields;
}

void RequestHome() {
    ServerManager::OnHomeRequested.Raise();
}

/// Real seconds between tries of the scores that the server has not settled.
constexpr float kUnsentResultPause = 10;

}  // namespace

// Pass unread to take over when the server's answer cannot be read; without it the player gets the
// popup instead. A missing pot id is answered at once with no result.
void ServerManager::UpdateScore(const ScoreUpload& upload, RecordCallback<GameResult> callback,
                                std::function<void()> unread) {
    if (Missing(upload.pot_id, "Pot id required")) return Tell(callback, std::nullopt);
    const GameMode mode = DataBankManager::Instance()->GetCurrentGameMode();
    const auto held = DataBankManager::Instance()->_gameAuth;
    const game::GameAuth own = held ? *held : game::GameAuth();
    // Two tickets are in play: the shared one names the game in the fields, while the player's own
    // one goes to the form that seals them. That is why the sealed copy keeps the own game id as
    // ticketId.
    const game::GameAuth ticket = SharedTicket(upload.match.isBot, own);
    // Sealed once, so that a copy kept for later is the very upload that was tried.
    const UnsentResult sealed{
        .userId = DataBankManager::Instance()->GetMyUserId(),
        .gameId = ticket.game_id,
        .url = APIs::Url(ScorePath(mode), upload.pot_id),
        .body = protocol::EncodeForm(
            GameAuthWWWForm(own, ScoreFields(upload, ticket, mode)).EncryptedFormData()),
        .ticketId = own.game_id,
    };
    // Copies everything it needs, since the reply comes long after this call has returned.
    const auto onReply = WhileAlive(this, [=, this](const APIResponse& reply) {
        // The room is left even if the caller's handler fails.
        errors::Guard("score upload",
                      [&] { OnScoreReply(reply, upload, sealed, callback, unread); });
        // Raised after the handler, and outside the guard, so the event comes even when the
        // handler fails.
        OnScoreUploadAnswered.Raise();
    });
    StartRoutine(APIRequestHandler::Post(
        sealed.url, SealedWWWForm(protocol::DecodeForm(sealed.body)), onReply, kResultAnswered));
}

// Sorts the reply into four cases: unreadable with a handler, a result, settled without a result,
// and everything else. The middle two forget the kept copy; the first and last keep it for another
// try.
void ServerManager::OnScoreReply(const APIResponse& reply, const ScoreUpload& upload,
                                 const UnsentResult& sealed,
                                 const RecordCallback<GameResult>& callback,
                                 const std::function<void()>& unread) {
    if (reply.IsUnreadable && unread) {
        // A server that settled the match answers the same upload with the same result.
        UnsentResults::Keep(sealed);
        // The kept copy goes out again in the background, so unread can let the player move on
        // without waiting for it.
        SendUnsentResults();
        RefreshUserData();
        return unread();
    }
    if (const std::optional<GameResult> result = Read<GameResult>(reply)) {
        // Forgotten before the caller is told, so a result already counted is not sent again even
        // if the callback fails.
        UnsentResults::Forget(sealed.gameId);
        return Tell(callback, result);
    }
    // No error and an empty or "null" body means the server has taken the upload but has nothing
    // to show, so sending it again would not help.
    if (!reply.Error && (reply.ResponseData.empty() || reply.ResponseData == "null")) {
        log::Error("The score upload was answered without a result");
        UnsentResults::Forget(sealed.gameId);
        return Tell(callback, std::nullopt);
    }
    // Kept until the server settles it, whichever button the player takes.
    UnsentResults::Keep(sealed);
    // The handlers copy the upload and callback, because the popup stays open after this call
    // ends. RETRY calls UpdateScore without unread, so an unreadable answer then leads back to
    // this popup. The copy kept above stays until a later reply settles it.
    GenericPopup::instance->ShowPopup({
        .Header = "NOTICE",
        .Content = "Score synchronization was unsuccessful due to an unstable internet connection. "
                   "Try again now, or go home: your result is kept and sent as soon as the "
                   "server answers.",
        .YesButtonString = "RETRY",
        .NoButtonString = "HOME",
        .YesButtonCallback = WhileAlive(this, [=, this] { UpdateScore(upload, callback); }),
        .NoButtonCallback = WhileAlive(this,
                                       [this] {
                                           // Going home starts the background tries; until then
                                           // the copy is kept but not being sent from here.
                                           SendUnsentResults();
                                           RequestHome();
                                       }),
    });
}

void ServerManager::SendUnsentResults() {
    // Allows one sender at a time, so repeated calls cannot send the same result twice in
    // parallel. A result kept while it runs is picked up in a later round.
    if (!unsentSender.IsRunning()) unsentSender = StartRoutine(SendUnsentResultsUntilSettled());
}

// Reads the user and the kept results anew each round, so a change of player or a settled result
// takes effect at the next one. With two kept and one settled, the following round sends just the
// other. The pause comes before the sends, so the first try is also delayed.
Routine ServerManager::SendUnsentResultsUntilSettled() {
    for (;;) {
        const std::string userId = DataBankManager::Instance()->GetMyUserId();
        const std::vector<UnsentResult> results = UnsentResults::Of(userId);
        if (userId.empty() || results.empty()) co_return;
        co_await RealSeconds(kUnsentResultPause);
        for (const UnsentResult& result : results) {
            bool answered = false;
            // The handler refers to the local flag, so the post has to be awaited before the loop
            // moves on.
            const auto onReply = [result, &answered](const APIResponse& reply) {
                answered = true;
                OnUnsentResultReply(result, reply);
            };
            // The player may have signed in again since, under another key.
            co_await APIRequestHandler::Post(
                result.url,
                SealedWWWForm::OfGame(protocol::DecodeForm(result.body), result.ticketId), onReply,
                kAlwaysAnswered);
            if (!answered) co_return;  // The session ended in a popup.
        }
    }
}

// Settled, or refused for good: a refusal would only come again.
void ServerManager::OnUnsentResultReply(const UnsentResult& result, const APIResponse& reply) {
    // A failure that did not come from the server settles nothing, so the result stays kept for
    // the next round.
    if (!reply.FromServer) return;
    UnsentResults::Forget(result.gameId);
    if (reply.Error) return log::Info("A kept result was refused: {}", reply.Message());
    log::Info("A kept result was settled");
    // This method has no object of its own, as the sender's handler calls it without one, so it
    // goes through Instance.
    Instance->ShowToast("The result of your last match has been counted.");
    Instance->RefreshUserData();
}

// The first call posts a full report. Once FailApiResponse has stored an id from the answer, later
// calls update that report with just the error and attempt number. An empty pot id stands for the
// current pot.
void ServerManager::FailOver(std::string potId, const FailOverData& report, int attemptNumber,
                             ReplyCallback callback) {
    ++NoOfTimesUpdateScoreApiCalled;
    if (potId.empty()) {
        potId = DataBankManager::Instance()->Pot()._id;
    }
    // Both conditions are needed: on a first call an id may be left from an earlier report, and on
    // a later call there may still be no id to update.
    if (NoOfTimesUpdateScoreApiCalled > 1 && !FailoverResponseId.empty()) {
        return Put(APIs::Url("api/v2/pots/{}/failover/{}", potId, FailoverResponseId),
                   {{"error", report.error}, {"attemptNumber", std::to_string(attemptNumber)}},
                   callback, kAlwaysAnswered);
    }
    json::Object fields{{"gameId", report.gameId}};
    // Empty texts are left out of the report, while the address, error and attempt number are sent
    // in any case.
    if (!report.reqData.empty()) fields["reqData"] = report.reqData;
    if (!report.resdata.empty()) fields["resdata"] = report.resdata;
    if (!report.encyptedResData.empty()) fields["encyptedResData"] = report.encyptedResData;
    fields["requestUrl"] = report.requestUrl;
    fields["error"] = report.error;
    fields["attemptNumber"] = attemptNumber;
    Post(APIs::Url("api/v2/pots/{}/failover", potId), fields, callback, kAlwaysAnswered);
}

// An answer counts as stored when it can be read and carries an id. The popup is shown either way,
// and its button goes home.
void ServerManager::FailApiResponse(const APIResponse& failoverResponse) {
    const auto report = ReadJson<FailOverData>(failoverResponse.ResponseData);
    if (report) FailoverResponseId = report->_id;
    const bool stored = report && !report->_id.empty();
    ShowStumpLoadingPanel(false);
    GenericPopup::instance->ShowPopup({
        .Header = "NOTICE",
        .Content = stored ? "Points Updated Successfully" : "Points Updation Failed",
        .YesButtonString = "OK",
        .YesButtonCallback = RequestHome,
    });
    // Tries again when the report came back without an id, naming itself as the handler, so this
    // repeats until one is stored. FailOver raises the counter, which ends it: with a limit of 3,
    // counts 1 to 3 send again and 4 stops. An unreadable answer ends it too, as there is no
    // report to send.
    if (report && !stored && NoOfTimesUpdateScoreApiCalled <= MaxLimitForUpdateScoreApi) {
        FailOver("", *report, NoOfTimesUpdateScoreApiCalled,
                 WhileAlive(this, &ServerManager::FailApiResponse));
    }
}

}  // namespace game

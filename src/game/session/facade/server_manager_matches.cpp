/*
 * Sends the requests around a match: permission to play, a bot's name, room details, cancelling,
 * abandoning and the kit bag won. The current game mode in DataBankManager selects the practice
 * paths, while the tournament and game ids come from the caller. Input that fails a check is
 * answered differently from call to call: some end silently, others give the callback an error
 * reply or an empty record.
 */
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "game/session/facade/operations.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

using namespace operations;

namespace {

constexpr std::string_view kNoPot = "Tournament id required.";
constexpr int kShortestRoomCode = 8;

bool IsPractice() {
    return DataBankManager::Instance()->GetCurrentGameMode() == GameMode::PracticeMode;
}

// Leaves out what is not known: an empty game id and an unset isBot add no key. A set isBot
// becomes text, so pot "p1", no game and true give pot_id "p1" and is_bot "1".
json::Object GameFields(const std::string& potId, const std::string& gameId,
                        std::optional<bool> isBot = {}) {
    json::Object fields{{"pot_id", potId}};
    if (!gameId.empty()) fields["game_id"] = gameId;
    if (isBot) fields["is_bot"] = *isBot ? "1" : "0";
    return fields;
}

}  // namespace

// A missing pot ends the call with no callback, while a missing opponent is answered with an error
// reply. A bot match needs no opponent id and sends the bot's name instead.
void ServerManager::GameAuth(const std::string& pot_id, const std::string& opponent_id, bool isBot,
                             const std::string& botName, ReplyCallback callback) {
    if (Missing(pot_id, kNoPot)) return;
    json::Object fields{{"pot_id", pot_id}};
    if (isBot) {
        fields["is_bot"] = "true";
        fields["botName"] = botName;
    } else if (Missing(opponent_id, "Data missing.")) {
        // This reply is made locally, without a request, so that the matchmaking screen gets an
        // error it can show.
        return Tell(callback, APIResponse(true, "Matchmaking unsuccessful. Please try again."));
    } else {
        fields["opponent_id"] = opponent_id;
    }
    if (IsPractice()) {
        // A practice match may be longer than its tournament's: the server reads the score
        // against the overs that are played.
        fields["overs"] = DataBankManager::Instance()->Pot().overs;
        Post(APIs::Url("api/v2/nonvrd/practise/user/gameauth"), fields, callback, kVital);
    } else {
        Post(APIs::Url("api/v1/user/gameauth"), fields, callback, kVitalQuiet);
    }
}

void ServerManager::GameAuth(const std::string& potID, const std::string& gameID,
                             std::optional<bool> isBot, std::optional<int> overs,
                             std::optional<float> paidAmount, ReplyCallback callback) {
    if (Missing(potID, kNoPot)) return;
    json::Object fields = GameFields(potID, gameID, isBot);
    if (overs) fields["overs"] = *overs;
    // The cast drops the fraction, so 49.9 is sent as 49.
    if (paidAmount) fields["paidAmount"] = static_cast<int>(*paidAmount);
    Post(APIs::Url("api/v2/onevsone/user/gameauth"), fields, callback, kVital);
}

void ServerManager::GameAuthPlayStore(const std::string& potID, const std::string& gameID,
                                      std::optional<bool> isBot, ReplyCallback callback) {
    if (Missing(potID, kNoPot)) return;
    Post(APIs::Url("api/v2/nonvrd/user/gameauth"), GameFields(potID, gameID, isBot), callback,
         kVital);
}

void ServerManager::GetRandomBotName(std::function<void(const std::string&)> callback) {
    const auto tellName = [callback](const APIResponse& reply) {
        // The name arrives as a quoted JSON text, so the quotes are trimmed: "\"Bot7\"" becomes
        // "Bot7". A failed or empty reply falls back to a made-up name such as "USER_42", so the
        // callback does not get an empty one.
        const std::string name = Failed(reply) ? "" : Convert::TrimQuotes(reply.ResponseData);
        Tell(callback, name.empty() ? fmt::format("USER_{}", Random().Range(1, 100)) : name);
    };
    Get(APIs::Url(IsPractice() ? "api/v1/user/nonvrd/randomName" : "api/v1/user/randomName"),
        tellName, kOrdinary);
}

void ServerManager::GetRoomCode(const std::string& roomCode, ReplyCallback callback) {
    // A code of seven characters is refused here with a local error reply and no request; one of
    // eight goes to the server.
    if (text::Length(roomCode) < kShortestRoomCode) {
        log::Error("Invalid room code");
        return Tell(callback, APIResponse(true));
    }
    Get(APIs::GetOneVsOneRoomDetails(roomCode), callback, kVital);
}

void ServerManager::PostGameCancelStatus(const std::string& potID, const std::string& gameID,
                                         ReplyCallback callback) {
    if (Missing(potID, kNoPot)) return;
    json::Object fields = GameFields(potID, gameID);
    fields["game_cancel"] = true;
    Put(APIs::Url("api/v2/onevsone/user/gamestatus"), fields, callback, kVital);
}

// The opponent id is accepted but not used: the pot in the address is all the server gets.
void ServerManager::IsAbandoned(const std::string& potID, const std::string& /*opponentId*/,
                                ReplyCallback callback) {
    Put(APIs::IsAbandoned(potID), {}, callback, kVital);
}

void ServerManager::GetWinResultKitBag(const std::string& pot_id, const std::string& game_id,
                                       RecordCallback<KitBagOpeningResult> callback) {
    // Unlike the checks that end silently above, this one tells the callback there is no result,
    // so a screen waiting for the bag can move on.
    if (Missing(pot_id, "Tournament details missing") || Missing(game_id, "Game details missing")) {
        return Tell(callback, std::nullopt);
    }
    Post(APIs::Url("api/v1/user/kitbag"), GameFields(pot_id, game_id), Parsed(callback),
         {.canShowNoInternetPopup = true, .canGetForceCallback = true});
}

}  // namespace game

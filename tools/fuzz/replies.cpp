// What the game reads from the server's replies and from the opponent's client.

#include "backend.h"
#include "engine/core/json_records.h"
#include "engine/core/text.h"
#include "fuzzer.h"
#include "game/cards/kit_bags/slots/kitbag_slot_records.h"
#include "game/home/store/shop_records.h"
#include "game/multiplayer/match/match_messages.h"
#include "game/multiplayer/records/opponent_team.h"
#include "game/session/net/api_response.h"
#include "game/session/records/card_replies.h"
#include "game/session/records/economy_replies.h"
#include "game/session/records/game_auth.h"
#include "game/session/records/leaderboard_replies.h"
#include "game/session/records/match_replies.h"
#include "game/session/records/orva_config_data.h"
#include "game/session/records/sign_in_replies.h"
#include "game/session/records/tournament_replies.h"
#include "game/session/records/version_control.h"
#include "game/tournaments/records/tournament_group.h"

namespace {

using namespace game;

// Reads the payload as a Record, strictly and then leniently, and expects whatever was accepted to
// survive being written and read again.
template <class Record>
void TryRecord(const json::Value& payload) {
    for (const json::Reading reading : {json::Reading::Strict, json::Reading::Lenient}) {
        std::string stored;
        try {
            stored = json::Write(json::FromValue<Record>(payload, reading));
        } catch (const json::Error&) {
            // A payload that does not fit the record is an ordinary outcome. Only json::Error is
            // caught, so any other exception goes on to the fuzzer as a finding.
            continue;
        }
        fuzz::Expect(json::TryRead<Record>(stored).has_value(), "a stored record reads back");
    }
}

// Builds a table with one function for each record and picks by remainder, so every choice is
// valid: with 22 records, 0 and 22 both try Balance, and 255 tries MyTeam, at index 13.
template <class... Records>
void TryOneOf(std::size_t choice, const json::Value& payload) {
    constexpr void (*kTries[])(const json::Value&) = {TryRecord<Records>...};
    kTries[choice % sizeof...(Records)](payload);
}

constexpr auto kTryReply =
    TryOneOf<Balance, BowlerSelectionData, FilterNFT, FindUser, FreeKitPackResponse, GameAuth,
             GameResult, HomeScreenData, IndicatorStatus, KitbagSlotsResponseData, LeaderboardInfo,
             LiveLeaderBoardData, LoginSuccess, MyTeam, MyTeam_NVRD, MyWinnings,
             OneVsOneRoomDetails, OppoTeamData, ORVA_ConfigData, ShopItemsResponse, TournamentGroup,
             VersionControl>;
// Must equal the number of records listed above. Were it smaller, the last records would get no
// examples.
constexpr char kReplyKinds = 22;

}  // namespace

/// The first byte chooses the record.
std::vector<std::string> fuzz::Examples() {
    std::vector<std::string> bodies{"4/1_5/0", "True_3_1.5,0,-2"}, examples;
    Backend backend;
    // Sent for the ticket that the backend keeps from it: the score update below is sealed with
    // that ticket's key. This reply is not itself an example.
    backend.Send(R"(POST v1/user/gameauth {"pot_id":"marina-maidan","is_bot":1})");
    bodies.push_back(
        backend.Send(R"(POST v2/pots/marina-maidan/updatescore {"runs":"[]","win_status":1})"));
    for (const server::Route& route : server::AllRoutes()) {
        // Logout is passed over because the requests after it go on using the same token. A "*" in
        // a path becomes "$pot", which Send turns into a running tournament's id.
        if (route.method == "GET" && !route.path.ends_with("logout"))
            bodies.push_back(backend.Send("GET " + text::Replace(route.path, "*", "$pot")));
    }
    for (const std::string& body : bodies) {
        // Each body is paired with every record, not just the one it was meant for, so the two
        // texts at the top alone make 44 examples.
        for (char kind = 0; kind < kReplyKinds; ++kind) examples.push_back(kind + body);
    }
    return examples;
}

void fuzz::Try(std::string_view input) {
    if (input.empty()) return;
    const std::string_view body = input.substr(1);
    BallRecord::Read(body);
    if (const auto caught = CatchDatas::Read(body)) caught->Position();

    const APIResponse reply = APIResponse::FromBody(body, Backend::kToken);
    reply.Message();
    // The cast keeps bytes from 0x80 up from turning into huge indexes through a negative char. A
    // reply whose data is not JSON ends here without a finding.
    if (const auto payload = json::TryParse(reply.ResponseData))
        kTryReply(static_cast<unsigned char>(input.front()), *payload);
}

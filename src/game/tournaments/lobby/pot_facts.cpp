/*
 * Answers questions about a pot from its own fields, moves its stage flags when a countdown ends,
 * and sends its payment and socket requests. The stage changes touch only the record passed in.
 */
#include "game/tournaments/lobby/pot_facts.h"

#include "engine/core/json.h"
#include "engine/core/text.h"
#include "game/session/facade/server_manager.h"
#include "game/session/net/auth_player_prefbs.h"
#include "game/session/net/socket_handler.h"
#include "game/tournaments/lobby/tournament_top_panel.h"
#include "game/tournaments/records/tournament.h"

namespace game {

bool IsWeekly(const Tournament& pot) {
    return text::EqualsIgnoringCase(pot.tournamentGroupType, "vrd") &&
           text::EqualsIgnoringCase(pot.tournament_category, "weekly");
}

bool IsMegaPlay(const Tournament& pot) {
    return IsMegaPlay(pot.name);
}

bool IsMegaPlay(std::string_view potName) {
    return text::Contains(text::Upper(potName), "MEGA PLAY");
}

bool AwaitsResults(const Tournament& pot) {
    return pot.is_completed == 1 && !pot.is_won_leaderboard;
}

// matchLimit is the switch and matchLimitCount the number. A limit of 5 with 3 matches played
// leaves 2; with 7 played it gives 0 rather than -2.
std::optional<int> MatchesLeft(const Tournament& pot) {
    if (pot.matchLimit != 1) return std::nullopt;
    return std::max(0, pot.matchLimitCount - pot.totalMatchConnected);
}

// The first row that covers the rank wins. A row from 4 to 10 covers rank 7, while one from 2 with
// `to` at 0 covers rank 2 alone.
std::string PrizeText(const Tournament& pot, int rank) {
    for (const PriceDistribution& row : pot.pots_price_range) {
        if (rank >= row.from && rank <= (row.to == 0 ? row.from : row.to))
            return std::to_string(row.coins);
    }
    return "-";
}

void MarkEnded(Tournament& pot) {
    pot.is_upcoming = pot.is_ongoing = 0;
    pot.is_completed = 1;
    // With this flag off and is_completed at 1, AwaitsResults holds for the pot.
    pot.is_won_leaderboard = false;
}

// Whatever is not ongoing gets started, and is_completed is left as it was, so pass only upcoming
// or running pots.
void MoveToNextStage(Tournament& pot) {
    if (pot.is_ongoing == 1) return MarkEnded(pot);
    pot.is_upcoming = 0;
    pot.is_ongoing = 1;
}

void PayEntryFee(const std::string& potId, ReplyCallback callback) {
    ServerManager::Instance->PaidTournamentEntryFee(potId, [callback](const APIResponse& reply) {
        // The balance is refreshed only after a successful payment, but the callback gets failed
        // replies too.
        if (!reply.Error) TournamentTopPanel::RefreshBalance();
        callback(reply);
    });
}

void AskWhetherPaid(const std::string& potId) {
    // Without a signed-in player there is no user id to send, so nothing is emitted.
    if (const auto auth = AuthPlayerPrefbs::GetPlayerAuth())
        SocketHandler::Emit("tPaid", std::vector{auth->UserId(), potId});
}

void FollowSeats(const std::string& potId) {
    SocketHandler::Emit("potRoom", json::Value(json::Object{{"potId", potId}}).Dump());
}

}  // namespace game

#include "game/tournaments/lobby/pot_facts.h"

#include "engine/core/json.h"
#include "engine/core/text.h"
#include "game/session/net/auth_player_prefbs.h"
#include "game/session/net/socket_handler.h"
#include "game/tournaments/records/tournament.h"

namespace game {

bool IsWeekly(const Tournament& pot) {
    return text::EqualsIgnoringCase(pot.tournamentGroupType, "vrd") &&
           text::EqualsIgnoringCase(pot.tournament_category, "weekly");
}

bool IsMegaPlay(const Tournament& pot) {
    return text::Contains(text::Upper(pot.name), "MEGA PLAY");
}

std::string PrizeText(const Tournament& pot, int rank) {
    for (const PriceDistribution& row : pot.pots_price_range) {
        if (rank >= row.from && rank <= (row.to == 0 ? row.from : row.to))
            return std::to_string(row.coins);
    }
    return "-";
}

void AskWhetherPaid(const std::string& potId) {
    if (const auto auth = AuthPlayerPrefbs::GetPlayerAuth())
        SocketHandler::Emit("tPaid", std::vector{auth->UserId(), potId});
}

void FollowSeats(const std::string& potId) {
    SocketHandler::Emit("potRoom", json::Value(json::Object{{"potId", potId}}).Dump());
}

}  // namespace game

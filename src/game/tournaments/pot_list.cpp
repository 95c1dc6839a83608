/*
 * Reads the server's reply as a list of pots, stores it for the session and returns it.
 */
#include "game/tournaments/pot_list.h"

#include "engine/core/json_records.h"
#include "engine/core/log.h"
#include "game/session/net/api_response.h"
#include "game/session/net/convert.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

std::optional<TournamentGroup> StorePotList(const APIResponse& reply) {
    std::optional<TournamentGroup> pots;
    // An error, invalid JSON or an unreadable record leaves this empty, and the list stored before
    // is then not overwritten.
    if (!reply.Error && Convert::IsValidJson(reply.ResponseData)) {
        pots = json::TryRead<TournamentGroup>(reply.ResponseData, json::Reading::Lenient);
    }
    if (pots) {
        DataBankManager::Instance()->EncryptAllTournamentData(*pots);
    } else {
        log::Error("No list of pots: {}", reply.Message());
    }
    return pots;
}

}  // namespace game

/*
 * Fetches the session's pot from the data bank, giving an empty optional when there is no data
 * bank. The variant for textures returns the same result and only adds the log line.
 */
#include "game/presentation/stadium/session_pot.h"

#include "game/foundation/util/show_log.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

std::optional<Tournament> SessionPot() {
    // The instance is checked first, so the pot is not asked for without one.
    return DataBankManager::Instance() ? DataBankManager::GetTournamentInfo() : std::nullopt;
}

std::optional<Tournament> SessionPotForTextures() {
    std::optional<Tournament> pot = SessionPot();
    if (!pot) {
        ShowLog::Log("We didn't get Tournamen ifo from databankmanager,loading default Tex now",
                     LogColor::Red);
    }
    return pot;
}

}  // namespace game

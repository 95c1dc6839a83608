#include "game/tournaments/featured/practice_mode_team_manager.h"

#include "engine/core/log.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

REGISTER(PracticeMode_TeamManager);

void PracticeMode_TeamManager::Set_PracticeTeam() {
    log::Info("Saving my Practice team");
    DataBankManager::Instance()->save_PracticeTeam(m_PracticeTeam, m_PracticeBat, m_PracticeAITeam);
}

void PracticeMode_TeamManager::TakePracticePot(Tournament pot) {
    DataBankManager& store = *DataBankManager::Instance();
    store.SetGameMode(GameMode::PracticeMode);
    Set_PracticeTeam();
    pot.tournament_category = "PRACTICE";
    store.EncryptSessionTournamentData(pot);
}

}  // namespace game

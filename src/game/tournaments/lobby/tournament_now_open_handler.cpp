/*
 * Runs the badge's animation only while the stored NEW_TO_TOURNAMENTS value is 0, read at each
 * enable.
 */
#include "game/tournaments/lobby/tournament_now_open_handler.h"

#include "platform/storage/prefs.h"

namespace game {

REGISTER(TournamentNowOpenHandler);

void TournamentNowOpenHandler::OnEnable() {
    animation->SetEnabled(platform::Prefs::GetInt("NEW_TO_TOURNAMENTS") == 0);
}

}  // namespace game

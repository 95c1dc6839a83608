#include "game/offline_modes/world_cup/tournament_controller.h"

#include "game/foundation/config/game_data.h"

namespace game {

REGISTER(TournamentController);

std::string TournamentController::TeamIdOf(const std::string& country) {
    const std::string* id = GameData::MYCAREER_COUNTRY_NAMES.Find(country);
    return id ? *id : "IND";
}

}  // namespace game

/*
 * Fills one entry of the batsman picker and passes a press on it to the in-game UI manager.
 */
#include "game/offline_modes/world_cup/match_layer/single_batsman_selector.h"

#include "game/offline_modes/world_cup/wc_player_card.h"
#include "game/offline_modes/world_cup/world_cup_in_game_ui_manager.h"
#include "game/presentation/audio/orva_sound_manager.h"

namespace game {

REGISTER(SingleBatsmanSelector);

void SingleBatsmanSelector::SetUpTeam(const CricketTeam& country, const CricketPlayer& player) {
    // Kept because OnSelectedWC takes no arguments and HighlightIf compares this player's id.
    batsman = player;
    wcPlayerCard->UpdatePlayerDetails(country, player);
}

void SingleBatsmanSelector::OnSelectedWC() {
    ORVA_SoundManager::Play_ButtonClick();
    WorldCupInGameUIManager::instance->SelectBatsman(batsman);
}

}  // namespace game

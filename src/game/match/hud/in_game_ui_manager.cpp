/*
 * Gives the opponent's bowler to the online match, runs the caller's callback, then sends both
 * skill values.
 */
#include "game/match/hud/in_game_ui_manager.h"

#include "game/match/director/match_manager.h"
#include "game/multiplayer/match/multiplayer_game_manager.h"

namespace game {

REGISTER(InGameUIManager);

void InGameUIManager::ShowSelectedData(const PLAYER_STAT_SHOWN& callback, const MatchPlayer&,
                                       const MatchPlayer& oppoBowler) {
    const Ref<MultiplayerGameManager> online = MatchManager::Instance->mpGameManager;
    online->SetOppoBowlerData(oppoBowler);
    // It must hold a function, as calling an empty std::function throws.
    callback();
    // The casts drop the fraction: 72.9 goes out as 72.
    online->SetBowlerStrategicValues(static_cast<int>(skillValuePlayer),
                                     static_cast<int>(skillValueOppo));
}

}  // namespace game

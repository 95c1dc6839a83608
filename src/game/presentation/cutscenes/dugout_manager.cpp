/*
 * Keeps at most one dugout instance: showing it again reuses the one there with a new reaction,
 * and hiding it clears the reference, so the next show makes a new one.
 */
#include "game/presentation/cutscenes/dugout_manager.h"

#include "game/batting/controller/batting_controller.h"
#include "game/match/score/score_controller.h"

namespace game {

REGISTER(DugoutManager);

void DugoutManager::ShowDugout(bool enable, DugoutPlayers::Reaction reaction) {
    if (!enable) return Destroy(std::exchange(dugoutObj, nullptr));

    if (!dugoutObj) dugoutObj = Instantiate(dugoutPrefab, dugoutPos);
    DugoutPlayers& players = *dugoutObj->Get<DugoutPlayers>();
    players.ShowDugout(true, *scoreController, *battingController);
    players.PlayAnim(reaction);
}

}  // namespace game

/*
 * Sets both trophies from one value on each call, so a change of lead hides the old one as it
 * shows the new.
 */
#include "game/presentation/stadium/game_play_trophy_handling.h"

#include "engine/scene/node.h"

namespace game {

REGISTER(GamePlayTrophyHandling);

void GamePlayTrophyHandling::UpdateTrophyBasedOnScore(int leadVal) {
    obj_PlayerTrophy->SetActive(leadVal == 1);
    obj_OppoTrophy->SetActive(leadVal == 2);
}

}  // namespace game

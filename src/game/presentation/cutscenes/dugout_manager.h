#pragma once

#include "game/presentation/cutscenes/dugout_players.h"

namespace game {

/// Makes the dugout for a cut-scene, and takes it away after.
class DugoutManager : public Behaviour {
public:
    void ShowDugout(bool enable, DugoutPlayers::Reaction reaction);

private:
    Ref<BattingController> battingController;
    Ref<ScoreController> scoreController;
    Ref<Node> dugoutPos, dugoutPrefab, dugoutObj;

    REFLECT(DugoutManager, battingController, scoreController, dugoutPos, dugoutPrefab);
};

}  // namespace game

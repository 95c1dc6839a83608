#pragma once

#include "engine/scene/behaviour.h"
#include "game/batting/outcome/player_output_matrix.h"
#include "game/offline_modes/world_cup/match_vault.h"
#include "game/prelude.h"

namespace game {

/// Holds what a World Cup match is played by, in place of a pot. It outlives scenes.
class CustomMatchMakingManager : public Behaviour {
public:
    static inline Ref<CustomMatchMakingManager> Instance;

    Ref<MatchVault> matchVault;
    std::vector<float> battingTimingFactor;
    PlayerOutputMatrix outputMatrix;

private:
    void Awake() override { BecomePersistentInstance(Instance, this); }

    REFLECT(CustomMatchMakingManager, matchVault, battingTimingFactor, outputMatrix);
};

}  // namespace game

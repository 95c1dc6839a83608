#pragma once

#include "engine/scene/behaviour.h"
#include "game/batting/outcome/player_output_matrix.h"
#include "game/offline_modes/world_cup/match_vault.h"
#include "game/prelude.h"

namespace game {

/// Starts a World Cup match and holds what it is played by, in place of a pot. It outlives scenes.
class CustomMatchMakingManager : public Behaviour {
public:
    struct BoundaryCaps {
        int fours, sixes;
    };

    static inline Ref<CustomMatchMakingManager> Instance;

    Ref<MatchVault> matchVault;
    std::vector<float> battingTimingFactor;
    PlayerOutputMatrix outputMatrix;
    /// When a match starts, and after each change of its score.
    Event<> OnGameStarted;

    /// Plays the controller's current match.
    void StartGame();
    /// What the user may hit when that share of the target is to come in boundaries.
    static BoundaryCaps CapsFor(int target, float share);

private:
    void Awake() override;
    void SetUpMatrixForCurrentMatch();
    void MatchVaultOnGameOver();

    REFLECT(CustomMatchMakingManager, matchVault);
};

}  // namespace game

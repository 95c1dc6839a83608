/*
 * Takes a World Cup match from start to end: it puts the current score card in the vault, sets the
 * boundary caps from its target, announces the start and loads the match scene. When the vault
 * reports the game over, it stops listening to the card and tells the tournament controller.
 */
#include "game/offline_modes/world_cup/custom_match_making_manager.h"

#include "engine/scene/scenes.h"
#include "game/foundation/config/scene_names.h"
#include "game/offline_modes/world_cup/tournament_controller.h"

namespace game {

REGISTER(CustomMatchMakingManager);

void CustomMatchMakingManager::Awake() {
    // A duplicate stops here, before it could subscribe to the vault and complete the match twice.
    if (!BecomePersistentInstance(Instance, this)) return;
    battingTimingFactor = WorldCupData::Get().battingTimingFactor;
    outputMatrix = WorldCupData::Get().outputMatrix;
    matchVault->OnGameOver.Add(this, &CustomMatchMakingManager::MatchVaultOnGameOver);
}

void CustomMatchMakingManager::StartGame() {
    matchVault->scoreCard = TournamentController::Instance->currentMatch;
    matchVault->scoreCard->OnUserScoreUpdate.Add(this, [this] { OnGameStarted.Raise(); });
    // This comes after the score card is set, since the caps are worked out from its target.
    SetUpMatrixForCurrentMatch();
    OnGameStarted.Raise();
    scenes::Load(scene_names::kLoadingMatch);
}

// A target of 100 with share 0.5 gives 50 runs, 25 of each kind: 7 fours (6.25 rounded up) and 4
// sixes (4.17 rounded).
CustomMatchMakingManager::BoundaryCaps CustomMatchMakingManager::CapsFor(int target, float share) {
    const int runsOfEachKind =
        math::CeilToInt(math::CeilToInt(share * static_cast<float>(target)) / 2.0);
    return {math::CeilToInt(runsOfEachKind / 4.0), math::RoundToInt(runsOfEachKind / 6.0)};
}

void CustomMatchMakingManager::SetUpMatrixForCurrentMatch() {
    const TournamentController& cup = *TournamentController::Instance;
    const WorldCupGameSettings& settings = cup.Settings();
    // Indexed by the tournament status, so the order must match that enum; `at` throws for a value
    // past the fourth.
    const std::array shareByStage{settings.boundaryPercentageGroupStage,
                                  settings.boundaryPercentageSemis,
                                  settings.boundaryPercentageFinals, 0.5f};
    const BoundaryCaps caps = CapsFor(matchVault->scoreCard->targetRuns,
                                      shareByStage.at(static_cast<size_t>(cup.tournamentStatus)));
    outputMatrix.four.ROOKIE = caps.fours;
    outputMatrix.six.ROOKIE = caps.sixes;
}

void CustomMatchMakingManager::MatchVaultOnGameOver() {
    matchVault->scoreCard->OnUserScoreUpdate.Remove(this);
    TournamentController::Instance->UserMatchCompleted();
}

}  // namespace game

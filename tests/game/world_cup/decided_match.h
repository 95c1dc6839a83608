#pragma once

#include "game/offline_modes/world_cup/rules/tournament_run.h"

namespace game {

/// Bats the user's next match, won or lost by a run, and books it.
inline void Decide(TournamentRun& run, bool won) {
    MatchScoreCard& card = *run.currentMatch;
    card.SetUserBattleGame(run.userTeamName);
    card.AddScoreForFirstInnings(2, false);
    card.AddScoreForSecondInnings(won ? 3 : 1, false);
    card.UserGameOverCheckResult();
    run.RecordUserMatch();
}

}  // namespace game

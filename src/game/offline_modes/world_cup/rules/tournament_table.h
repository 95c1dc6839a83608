#pragma once

#include "game/offline_modes/world_cup/match_score_card.h"
#include "protocol/cup_table.h"

namespace game {

/// The standings of the group stage, always sorted: by points, net run rate and name. The rules
/// are those that the server checks a run's semi-finals by.
struct TournamentTable : protocol::CupTable {
    static TournamentTable Of(const std::vector<CricketTeam>& teams);
    /// Only of a complete card. The loser is charged a full innings, however short it was.
    void AddResult(const MatchScoreCard& scoreCard);
    /// Only of an abandoned card that names its winner: the user has made no runs in a full
    /// innings.
    void AddUserAbandonedResult(const MatchScoreCard& scoreCard);

    REFLECT_DERIVED(TournamentTable, protocol::CupTable);
};

}  // namespace game

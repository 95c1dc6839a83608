#pragma once

#include "game/offline_modes/world_cup/rules/match_simulator.h"
#include "game/offline_modes/world_cup/rules/tournament_saver.h"

namespace game {

/// Takes a World Cup from one match of the user's to the next, simulating all that lies between.
/// It knows nothing of scenes, files or the server.
class TournamentRun : public TournamentSaver {
public:
    /// The user's next match; none once the run is complete.
    SharedCard currentMatch;

    /// A new table and fixtures for `userTeamName`, played up to the user's first match.
    void Begin();
    /// Takes over a saved run as it stands.
    void Restore(TournamentSaver saved);
    /// Books `currentMatch`, which is complete or abandoned, and plays on to the user's next.
    void RecordUserMatch();

    /// 1 to 4; everyone below the semi-finals is fourth.
    int GetPlayerPosition() const;
    const WorldCupGameSettings& Settings() const {
        return WorldCupData::Get().Settings(tournamentDifficulty);
    }
    MatchSimulator Simulator() const { return MatchSimulator(Settings()); }
    /// Who wins a match of two computer sides: the run's draw, which the server checks.
    const std::string& DrawnWinner(const MatchScoreCard& match) const;

private:
    SharedCard NewMatch(const MatchFixtures& fixture, const std::string& teamOne,
                        const std::string& teamTwo) const;
    void SetUpFixtures();
    void SetUpSemiFinals();
    void SetUpFinals();
    void SimulateTillUserMatch();
};

}  // namespace game

/*
 * Drives a tournament through its group stage, semi-finals and final. SimulateTillUserMatch is the
 * engine: it plays the matches of computer sides, sets up each next stage, and stops at the user's
 * match or at the end. Begin starts it on fresh fixtures, and RecordUserMatch books a result and
 * starts it again. The status and currentFixtureNum together mark the place reached, which is how
 * Restore finds the current match in a saved run.
 */
#include "game/offline_modes/world_cup/rules/tournament_run.h"

#include "protocol/cup_draw.h"

namespace game {

void TournamentRun::Begin() {
    tournamentTable = TournamentTable::Of(WorldCupData::Get().tournamentTeams);
    // SetUpSemiFinals appends, so semi-finals left from an earlier run would otherwise supply the
    // finalists.
    tournamentSemiFinalFixtures = {};
    // An empty card rather than null, because GetPlayerPosition reads the final at any stage.
    tournamentFinal = std::make_shared<MatchScoreCard>();
    SetUpFixtures();
    SimulateTillUserMatch();
}

void TournamentRun::Restore(TournamentSaver saved) {
    // Replaces just the saved base part; currentMatch lies outside it and is worked out again
    // below.
    static_cast<TournamentSaver&>(*this) = std::move(saved);
    currentMatch = tournamentStatus == TournamentStatus::Completed
                       ? nullptr
                       : StageMatches().at(currentFixtureNum);
}

void TournamentRun::RecordUserMatch() {
    // The opponent wins an abandoned match. Without a name here, an abandoned semi-final would
    // send an empty side to the final.
    if (currentMatch->matchStatus == MatchStatus::Abandoned)
        currentMatch->winningTeamName = currentMatch->OpponentOf(userTeamName);
    if (tournamentStatus == TournamentStatus::GroupStage) {
        tournamentTable.AddResult(*currentMatch);
        tournamentTable.AddUserAbandonedResult(*currentMatch);
    }
    // Steps past the match just booked, or the search would stop at it again.
    ++currentFixtureNum;
    SimulateTillUserMatch();
}

void TournamentRun::SimulateTillUserMatch() {
    currentMatch = nullptr;
    while (tournamentStatus != TournamentStatus::Completed) {
        // Starts from the stored index, not from 0, so matches already played are not played
        // again. The list is fetched anew for each stage.
        for (const std::vector<SharedCard> matches = StageMatches();
             currentFixtureNum < std::ssize(matches); ++currentFixtureNum) {
            const SharedCard& match = matches[currentFixtureNum];
            if (match->Involves(userTeamName)) {
                // The index stays on this match, so a run saved now is restored to it.
                currentMatch = match;
                return;
            }
            // The winner is drawn first, and the simulator then finds balls to fit it.
            Simulator().SimulateFullMatchWonBy(*match, DrawnWinner(*match));
            if (tournamentStatus == TournamentStatus::GroupStage) tournamentTable.AddResult(*match);
        }
        // Reached when no match of the stage is left. Both set-up calls reset the index to 0, and
        // the loop goes on with the new stage.
        switch (tournamentStatus) {
            case TournamentStatus::GroupStage: SetUpSemiFinals(); break;
            case TournamentStatus::Semis: SetUpFinals(); break;
            default: tournamentStatus = TournamentStatus::Completed;
        }
    }
}

const std::string& TournamentRun::DrawnWinner(const MatchScoreCard& match) const {
    // The answer is about the side named first, so the names must go in the card's order.
    return protocol::CupSideOneWins(tournamentId, match.teamOneName, match.teamTwoName)
               ? match.teamOneName
               : match.teamTwoName;
}

SharedCard TournamentRun::NewMatch(const MatchFixtures& fixture, const std::string& teamOne,
                                   const std::string& teamTwo) const {
    const auto card = std::make_shared<MatchScoreCard>();
    card->Date = fixture.Date;
    card->Time = fixture.Time;
    card->Place = fixture.Place;
    card->MatchName = fixture.Match;
    card->stadiumName = fixture.stadiumName;
    card->SetSimGame(teamOne, teamTwo, tournamentMatchOvers);
    return card;
}

void TournamentRun::SetUpFixtures() {
    const WorldCupData& data = WorldCupData::Get();
    tournamentFixtures = {};
    for (const MatchFixtures& row : data.allFixtureList) {
        const CricketTeam *one = data.FindTeam(row.teamOne), *two = data.FindTeam(row.teamTwo);
        // A row is dropped unless both its teams are known, so currentFixtureNum counts the
        // matches kept, not the rows.
        if (one && two)
            tournamentFixtures.tournamentMatches.push_back(
                NewMatch(row, one->teamName, two->teamName));
    }
    tournamentStatus = TournamentStatus::GroupStage;
    currentFixtureNum = 0;
}

void TournamentRun::SetUpSemiFinals() {
    const auto& standings = tournamentTable.tournamentStandings;
    // First against fourth, second against third.
    for (const int semi : {0, 1}) {
        const MatchFixtures& row = WorldCupData::Get().Fixture(WorldCupData::kSemiFinalRows[semi]);
        // Relies on the standings being in rank order: semi 0 pairs places 0 and 3, semi 1 places
        // 1 and 2.
        tournamentSemiFinalFixtures.semiMatches.push_back(
            NewMatch(row, standings.at(semi).teamName, standings.at(3 - semi).teamName));
    }
    tournamentStatus = TournamentStatus::Semis;
    currentFixtureNum = 0;
}

void TournamentRun::SetUpFinals() {
    const auto& semis = tournamentSemiFinalFixtures.semiMatches;
    // Both semi-finals must be decided by now, as GetWinningTeamName gives an empty name for a
    // match still running.
    tournamentFinal = NewMatch(WorldCupData::Get().Fixture(WorldCupData::kFinalRow),
                               semis[0]->GetWinningTeamName(), semis[1]->GetWinningTeamName());
    tournamentStatus = TournamentStatus::Finals;
    currentFixtureNum = 0;
}

int TournamentRun::GetPlayerPosition() const {
    const auto playedIn = [this](const SharedCard& match) { return match->Involves(userTeamName); };
    // Must come first: an empty name would equal the blank winner of an unplayed final and rank
    // first.
    if (userTeamName.empty()) return 4;
    // Goes from best to worst, because the champion has also played in the final and in a
    // semi-final.
    if (tournamentFinal->winningTeamName == userTeamName) return 1;
    if (playedIn(tournamentFinal)) return 2;
    return std::ranges::any_of(tournamentSemiFinalFixtures.semiMatches, playedIn) ? 3 : 4;
}

}  // namespace game

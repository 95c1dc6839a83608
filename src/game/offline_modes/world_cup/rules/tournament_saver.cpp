/*
 * Turns saved text back into a World Cup run and refuses one whose parts disagree. Read parses the
 * text first and then hands the result to FitsTogether, which tests names, ranges, list sizes and
 * finished matches before anyone gets the run. StageMatches picks the list that currentFixtureNum
 * indexes, so the check and the later play read the index in the same way.
 */
#include "game/offline_modes/world_cup/rules/tournament_saver.h"

#include "engine/core/json_records.h"
#include "engine/core/log.h"

namespace game {
namespace {

// FindTeam ignores spaces and case, so the second test insists on the exact spelling: "INDIA"
// would find a team named "India" and still be refused.
bool IsCountry(const std::string& name) {
    const CricketTeam* team = WorldCupData::Get().FindTeam(name);
    return team && team->teamName == name;
}

bool IsPlayable(const SharedCard& card) {
    return card && IsCountry(card->teamOneName) && IsCountry(card->teamTwoName) &&
           card->totalOvers >= 1 && card->totalOvers <= MatchInningsScoreCard::kFullOvers;
}

// Reads the card without a null test, so IsPlayable must have passed on it first. A winner's name
// that is neither of the two sides counts as undecided.
bool IsDecided(const SharedCard& card) {
    return card->Involves(card->GetWinningTeamName());
}

/// Everything that the run later uses as an index or looks up by name.
bool FitsTogether(const TournamentSaver& run) {
    const WorldCupData& data = WorldCupData::Get();
    const auto& semis = run.tournamentSemiFinalFixtures.semiMatches;
    const auto& standings = run.tournamentTable.tournamentStandings;
    const TournamentStatus stage = run.tournamentStatus;
    // The stage is tested first because the later conditions depend on it. The cast makes a
    // negative difficulty a huge number, so one comparison covers both ends. The final must exist
    // in every stage, but needs real sides only from Finals on.
    if (stage < TournamentStatus::GroupStage || stage > TournamentStatus::Completed ||
        static_cast<size_t>(run.tournamentDifficulty) >= data.gameSettingsList.size() ||
        run.tournamentMatchOvers != MatchInningsScoreCard::kFullOvers ||
        !IsCountry(run.userTeamName) || standings.size() != data.tournamentTeams.size() ||
        !std::ranges::all_of(standings, IsCountry, &TournamentTable::TableRow::teamName) ||
        semis.size() != (stage == TournamentStatus::GroupStage ? 0 : 2) ||
        !std::ranges::all_of(semis, IsPlayable) ||
        !std::ranges::all_of(run.tournamentFixtures.tournamentMatches, IsPlayable) ||
        !run.tournamentFinal ||
        (stage >= TournamentStatus::Finals && !IsPlayable(run.tournamentFinal))) {
        return false;
    }
    // A completed run has no stage matches, so the index test below would refuse it; the decided
    // final is its proof instead.
    if (stage == TournamentStatus::Completed) return IsDecided(run.tournamentFinal);
    const std::vector<SharedCard> matches = run.StageMatches();
    // A negative number turns huge here and fails the size test, which keeps both uses of the
    // index in bounds. With 3, matches 0 to 2 must be decided and match 3 must involve the user.
    const auto current = static_cast<size_t>(run.currentFixtureNum);
    return current < matches.size() && matches[current]->Involves(run.userTeamName) &&
           std::all_of(matches.begin(), matches.begin() + run.currentFixtureNum, IsDecided);
}

}  // namespace

std::optional<TournamentSaver> TournamentSaver::Read(std::string_view text) {
    std::optional<TournamentSaver> run = json::TryRead<TournamentSaver>(text);
    if (run && FitsTogether(*run)) return run;
    log::Error("The saved World Cup is damaged");
    return std::nullopt;
}

// The list is a copy but the cards in it are shared, so a change to a card reaches the run while a
// change to the list does not.
std::vector<SharedCard> TournamentSaver::StageMatches() const {
    switch (tournamentStatus) {
        case TournamentStatus::GroupStage: return tournamentFixtures.tournamentMatches;
        case TournamentStatus::Semis: return tournamentSemiFinalFixtures.semiMatches;
        case TournamentStatus::Finals: return {tournamentFinal};
        default: return {};
    }
}

}  // namespace game

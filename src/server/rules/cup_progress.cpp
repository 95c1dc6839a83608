/*
 * Works out which place a player's cup run has reached, once the run is shown to agree with the
 * fixture file, the server's draws and the shared draw. Load supplies the countries and the group
 * matches in order, and Read turns the player's text into a run. CheckedPlace then goes through
 * the run stage by stage, using CupStandings to find who belongs in the semi-finals. A match is
 * known throughout by its stage and its index in that stage's list, so the order of the lists
 * matters.
 */
#include "server/rules/cup_progress.h"

#include <algorithm>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/core/xml.h"
#include "protocol/cup_draw.h"
#include "protocol/cup_table.h"

namespace server {
namespace {

constexpr int kSemiFinalists = 4;
using protocol::CupMatchStatus;

constexpr std::string_view kKnockOutRows[] = {"SemiFinal 1", "SemiFinal 2", "Final"};

/// As the game matches a fixture's names with its countries: whatever the blanks and the case.
std::string CountryKey(std::string_view name) {
    return engine::text::Upper(engine::text::Replace(name, " ", ""));
}

bool HasSides(const CupProgress::Card& card, std::string_view one, std::string_view two) {
    return card.teamOneName == one && card.teamTwoName == two;
}

/// A decided match's winner, as the run's own rules say it must be: the server's draw for a
/// simulated match of the player's, the shared draw for two computer sides, and the player's word
/// for a match that he played.
bool HasRightWinner(const CupProgress& run, std::string_view runId, std::span<const CupDraw> draws,
                    CupStage stage, int fixture, const CupProgress::Card& card) {
    // A draw is looked up before anything else, so it also overrides the player's word about his
    // own match. Such a match must be complete: an abandoned one fails.
    const auto drawn = std::ranges::find_if(draws, [&](const CupDraw& draw) {
        return draw.stage == static_cast<int>(stage) && draw.fixture == fixture;
    });
    if (drawn != draws.end()) {
        return HasSides(card, drawn->teamOne, drawn->teamTwo) &&
               card.matchStatus == CupMatchStatus::Complete &&
               card.winningTeamName == drawn->winner;
    }
    // Either side may have won here, and the match may have been abandoned; the caller has already
    // made sure through IsDecided that the winner is one of the two.
    if (card.Involves(run.userTeamName)) return true;
    const bool oneWins = protocol::CupSideOneWins(runId, card.teamOneName, card.teamTwoName);
    return card.matchStatus == CupMatchStatus::Complete &&
           card.winningTeamName == (oneWins ? card.teamOneName : card.teamTwoName);
}

}  // namespace

// A file that can't be read gives empty fixtures, and CheckedPlace then finds no country for the
// player and gives no place.
CupFixtures CupFixtures::Load(const std::filesystem::path& file) {
    CupFixtures fixtures;
    const std::optional<std::string> text = engine::files::Read(file);
    if (!text) return fixtures;
    const engine::xml::Element root = engine::xml::Parse(*text, file.string());
    if (const auto* teams = root.Child("tournamentTeams")) {
        for (const auto& team : teams->children)
            fixtures.countries.push_back(team.Attribute("teamName"));
    }
    const auto* rows = root.Child("allFixtureList");
    for (const auto& row : rows ? rows->children : std::vector<engine::xml::Element>{}) {
        // Knock-out rows are left out because their sides depend on results, and because
        // CheckedPlace compares the group list with the run's index by index.
        if (std::ranges::find(kKnockOutRows, row.Attribute("Match")) != std::end(kKnockOutRows))
            continue;
        // Returns the country list's own spelling, not the row's, since later checks compare names
        // exactly: a row's "south africa" becomes "South Africa" if the list has it so.
        const auto country = [&](std::string_view name) {
            const auto found = std::ranges::find(fixtures.countries, CountryKey(name), CountryKey);
            return found == fixtures.countries.end() ? std::string() : *found;
        };
        const std::string one = country(row.Attribute("teamOne")),
                          two = country(row.Attribute("teamTwo"));
        // The game leaves out a row that names no country of its own.
        if (!one.empty() && !two.empty()) fixtures.group.emplace_back(one, two);
    }
    return fixtures;
}

int CupProgress::Innings::Balls() const {
    return oversCompleted * protocol::kCupBallsPerOver + ballsCompleted;
}

// An abandoned match needs a named winner too, as the table and the next stage are both built from
// winners.
bool CupProgress::Card::IsDecided() const {
    return (matchStatus == CupMatchStatus::Complete || matchStatus == CupMatchStatus::Abandoned) &&
           Involves(winningTeamName);
}

std::optional<CupProgress> CupProgress::Read(std::string_view text) {
    auto run = json::TryRead<CupProgress>(text);
    // The status is a plain number in the text, so it is held to the known stages before other
    // code chooses by it.
    if (!run || run->tournamentStatus < static_cast<int>(CupStage::Group) ||
        run->tournamentStatus > static_cast<int>(CupStage::Completed)) {
        return std::nullopt;
    }
    return run;
}

// The pointers lead into this run: they last only as long as it does and while its match lists
// stay unchanged. The final gives one card even before its sides are known.
std::vector<const CupProgress::Card*> CupProgress::Matches(CupStage stage) const {
    std::vector<const Card*> matches;
    const auto add = [&](const std::vector<Card>& cards) {
        for (const Card& card : cards) matches.push_back(&card);
    };
    switch (stage) {
        case CupStage::Group: add(tournamentFixtures.tournamentMatches); break;
        case CupStage::Semis: add(tournamentSemiFinalFixtures.semiMatches); break;
        case CupStage::Final: matches.push_back(&tournamentFinal); break;
        case CupStage::Completed: break;
    }
    return matches;
}

const CupProgress::Card* CupProgress::CurrentMatch() const {
    // The fixture number counts within the current stage only. A completed run has an empty list,
    // so it has no current match.
    const std::vector<const Card*> matches = Matches(Stage());
    if (currentFixtureNum < 0 || currentFixtureNum >= std::ssize(matches)) return nullptr;
    const Card* match = matches[currentFixtureNum];
    return match->Involves(userTeamName) && !match->IsDecided() ? match : nullptr;
}

// Expects each group match to be decided, as the side that isn't the named winner is counted as
// the loser. CheckedPlace makes sure of that first.
std::vector<std::string> CupStandings(const CupProgress& run, const CupFixtures& fixtures) {
    protocol::CupTable table;
    table.SetTeams(fixtures.countries);
    for (const CupProgress::Card& card : run.tournamentFixtures.tournamentMatches) {
        const std::string& winner = card.winningTeamName;
        const std::string& loser = card.teamOneName == winner ? card.teamTwoName : card.teamOneName;
        if (card.matchStatus == CupMatchStatus::Abandoned) {
            table.AddAbandoned(winner, loser);
            continue;
        }
        // The innings are in batting order, which need not be the order of the card's sides, so
        // the winner's is found by name. If the winner batted second, the second innings gives its
        // score and balls.
        const bool firstWon = card.firstInnings.BattingTeamName == winner;
        const auto& winning = firstWon ? card.firstInnings : card.secondInnings;
        const auto& losing = firstWon ? card.secondInnings : card.firstInnings;
        table.AddWin(winner, {winning.TotalScore, winning.Balls()}, loser, losing.TotalScore);
    }
    return table.Teams();
}

// Gives 1 for the cup's winner, 2 for a finalist, 3 for a semi-finalist and 4 for anyone else, or
// none if the run contradicts itself, the fixtures or the draws. It also accepts an unfinished
// run, whose place is the one reached so far.
std::optional<int> CheckedPlace(const CupProgress& run, std::string_view runId,
                                std::span<const CupDraw> draws, const CupFixtures& fixtures) {
    const auto& group = run.tournamentFixtures.tournamentMatches;
    const auto& semis = run.tournamentSemiFinalFixtures.semiMatches;
    const CupProgress::Card& final = run.tournamentFinal;
    const CupStage stage = run.Stage();
    // Equal sizes must be settled first, as the loop below indexes both lists with the same
    // number.
    if (std::ranges::find(fixtures.countries, run.userTeamName) == fixtures.countries.end() ||
        group.size() != fixtures.group.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < group.size(); ++i) {
        if (!HasSides(group[i], fixtures.group[i].first, fixtures.group[i].second))
            return std::nullopt;
    }

    // Every match decided so far, and every one that the server drew, has its rightful winner.
    for (const CupStage each : {CupStage::Group, CupStage::Semis, CupStage::Final}) {
        const std::vector<const CupProgress::Card*> matches = run.Matches(each);
        for (int fixture = 0; fixture < std::ssize(matches); ++fixture) {
            const CupProgress::Card& card = *matches[fixture];
            // Undecided matches pass here; the stage checks further down say which ones must be
            // finished.
            if (card.IsDecided() && !HasRightWinner(run, runId, draws, each, fixture, card))
                return std::nullopt;
        }
    }
    // The loop above starts from the run's matches, so it can't notice a drawn match that the run
    // leaves out or shows as undecided. This one starts from the draws.
    for (const CupDraw& draw : draws) {
        const std::vector<const CupProgress::Card*> matches = run.Matches(CupStage(draw.stage));
        if (draw.fixture >= std::ssize(matches) || !matches[draw.fixture]->IsDecided())
            return std::nullopt;
    }

    if (stage >= CupStage::Semis) {
        if (!std::ranges::all_of(group, &CupProgress::Card::IsDecided) || semis.size() != 2)
            return std::nullopt;
        const std::vector<std::string> table = CupStandings(run, fixtures);
        for (int semi : {0, 1}) {
            // The first plays the fourth and the second plays the third: semi 0 takes table places
            // 0 and 3, semi 1 takes 1 and 2. The better placed side must be team one.
            if (!HasSides(semis[semi], table.at(semi), table.at(kSemiFinalists - 1 - semi)))
                return std::nullopt;
        }
    } else if (!semis.empty() || !final.teamOneName.empty()) {
        // During the group stage no knock-out match may have been filled in yet.
        return std::nullopt;
    }
    if (stage >= CupStage::Final) {
        // The winner of semi 0 must be team one of the final, and the winner of semi 1 team two.
        if (!std::ranges::all_of(semis, &CupProgress::Card::IsDecided) ||
            !HasSides(final, semis[0].winningTeamName, semis[1].winningTeamName))
            return std::nullopt;
    }
    if (stage == CupStage::Completed && !final.IsDecided()) return std::nullopt;

    // The best place is tested first, since the winner is also a finalist and a finalist has also
    // played in a semi-final.
    if (final.IsDecided() && final.winningTeamName == run.userTeamName) return 1;
    if (final.Involves(run.userTeamName)) return 2;
    const auto playedIn = [&](const CupProgress::Card& semi) {
        return semi.Involves(run.userTeamName);
    };
    return std::ranges::any_of(semis, playedIn) ? 3 : 4;
}

}  // namespace server

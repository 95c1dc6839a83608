#pragma once

#include <filesystem>
#include <span>

#include "protocol/cup_match.h"
#include "server/prelude.h"

/// What the server reads of a World Cup run as the game saves it, and how it checks the place that
/// a run claims: the server draws the player's simulated matches, the computer sides' matches
/// follow `protocol::CupSideOneWins`, and the rest is the player's word, as a played match is.
namespace server {

/// The stages of a run, as the game numbers them.
enum class CupStage { Group, Semis, Final, Completed };

/// The result that the server drew for one of the player's matches, simulated for gems.
struct CupDraw {
    int stage = 0;    ///< A `CupStage`.
    int fixture = 0;  ///< Its number in the stage's list.
    std::string teamOne, teamTwo, winner;

    REFLECT(CupDraw, stage, fixture, teamOne, teamTwo, winner);
};

/// The countries and the group fixtures of the World Cup, from the game's own resource.
struct CupFixtures {
    std::vector<std::string> countries;
    std::vector<std::pair<std::string, std::string>> group;

    /// Empty when there is no such file; throws std::runtime_error for one that does not parse.
    static CupFixtures Load(const std::filesystem::path& file);
};

/// A saved run: only what a place depends on, under the names that the game writes.
struct CupProgress {
    struct Innings {
        std::string BattingTeamName;
        int oversCompleted = 0, ballsCompleted = 0, TotalScore = 0;

        int Balls() const;

        REFLECT(Innings, BattingTeamName, oversCompleted, ballsCompleted, TotalScore);
    };
    struct Card {
        std::string teamOneName, teamTwoName, winningTeamName;
        Innings firstInnings, secondInnings;
        protocol::CupMatchStatus matchStatus{};

        bool Involves(std::string_view team) const {
            return teamOneName == team || teamTwoName == team;
        }
        /// Complete, or abandoned by the player, with one of its sides the winner.
        bool IsDecided() const;

        REFLECT(Card, teamOneName, teamTwoName, winningTeamName, firstInnings, secondInnings,
                matchStatus);
    };
    struct Group {
        std::vector<Card> tournamentMatches;
        REFLECT(Group, tournamentMatches);
    };
    struct Semis {
        std::vector<Card> semiMatches;
        REFLECT(Semis, semiMatches);
    };

    std::string userTeamName;
    int currentFixtureNum = 0;
    int tournamentStatus = 0;
    Group tournamentFixtures;
    Semis tournamentSemiFinalFixtures;
    Card tournamentFinal;

    /// None for a text that is not such a run.
    static std::optional<CupProgress> Read(std::string_view text);

    CupStage Stage() const { return static_cast<CupStage>(tournamentStatus); }
    /// The matches of a stage; none for a completed run.
    std::vector<const Card*> Matches(CupStage stage) const;
    /// The player's next match, which is not decided yet; null when there is none.
    const Card* CurrentMatch() const;

    REFLECT(CupProgress, userTeamName, currentFixtureNum, tournamentStatus, tournamentFixtures,
            tournamentSemiFinalFixtures, tournamentFinal);
};

/// The group's standings, best first, as the game's table books the run's matches, all of which
/// are decided.
std::vector<std::string> CupStandings(const CupProgress& run, const CupFixtures& fixtures);

/// The place, 1 to 4, that the run's progress gives its player, reckoned as the game reckons it;
/// none when the progress breaks the rules: fixtures other than the cup's, a computer side's
/// match or a simulated one of the player's with another winner than was drawn, or semi-finals
/// and a final that do not follow from the group's table and the semi-finals.
std::optional<int> CheckedPlace(const CupProgress& run, std::string_view runId,
                                std::span<const CupDraw> draws, const CupFixtures& fixtures);

}  // namespace server

#pragma once

#include "game/batting/outcome/player_output_matrix.h"
#include "game/offline_modes/world_cup/cricket_team.h"

namespace game {

enum class TournamentDifficulty { Easy, Medium, Hard };
enum class TournamentStatus { GroupStage, Semis, Finals, Completed };
enum class StadiumNames {
    Ahmedabad,
    Bengaluru,
    Chennai,
    Delhi,
    Dharamsala,
    Hyderabad,
    Kolkata,
    Lucknow,
    Mumbai,
    Pune
};

struct MatchFixtures {
    /// "Oct 5, Thursday" and "River Oval, Ahmedabad": the screens show one half of each.
    std::string Date, Time, Match, teamOne, teamTwo, Place;
    StadiumNames stadiumName{};

    REFLECT(MatchFixtures, Date, Time, Match, teamOne, teamTwo, Place, stadiumName);
};

/// How one difficulty plays.
struct WorldCupGameSettings {
    int maxWickets = 3;
    /// The share of the target from which the user's boundary caps follow.
    float boundaryPercentageGroupStage = 0, boundaryPercentageSemis = 0,
          boundaryPercentageFinals = 0;
    /// In one simulated innings.
    int oppoMaxSixCount = 0, oppoMaxFourCount = 0;
    /// The weights of 0, 1, 2, 3, 4 and 6 runs and of a wicket.
    std::array<int, 7> oppoScoreList{};

    REFLECT(WorldCupGameSettings, maxWickets, boundaryPercentageGroupStage, boundaryPercentageSemis,
            boundaryPercentageFinals, oppoMaxSixCount, oppoMaxFourCount, oppoScoreList);
};

/// The countries, fixtures and odds of the World Cup: the resource "WorldCup/Tournament".
struct WorldCupData {
    static constexpr std::string_view kSemiFinalRows[] = {"SemiFinal 1", "SemiFinal 2"};
    static constexpr std::string_view kFinalRow = "Final";

    static const WorldCupData& Get();

    /// Whatever the blanks and the case; null when there is none.
    const CricketTeam* FindTeam(std::string_view name) const;
    /// A country's name as assets and the chase strip write it: upper case, without spaces.
    static std::string CountryKey(std::string_view name);
    /// These throw when there is none.
    const CricketTeam& Team(std::string_view name) const;
    const MatchFixtures& Fixture(std::string_view match) const;
    const WorldCupGameSettings& Settings(TournamentDifficulty difficulty) const {
        return gameSettingsList.at(static_cast<size_t>(difficulty));
    }

    std::vector<CricketTeam> tournamentTeams;
    /// The group matches, and the knock-out rows with placeholders for sides.
    std::vector<MatchFixtures> allFixtureList;
    std::vector<WorldCupGameSettings> gameSettingsList;
    std::vector<float> battingTimingFactor;
    PlayerOutputMatrix outputMatrix;

    REFLECT(WorldCupData, tournamentTeams, allFixtureList, gameSettingsList, battingTimingFactor,
            outputMatrix);
};

/// "Oct 5" of a fixture's date, and "Ahmedabad" of its place; empty for a text without a comma.
std::string DateLabel(std::string_view date);
std::string PlaceLabel(std::string_view place);

}  // namespace game

#include "protocol/cup_table.h"

namespace protocol {
namespace {

// The group's order decides the semi-finals, which the server pays by: points, then the net run
// rate worked out in single precision, then the name.
TEST(CupTable, SidesGoByPointsThenRunRateThenName) {
    CupTable table;
    table.SetTeams({"WEST INDIES", "AUSTRALIA", "INDIA", "ENGLAND", "ATLANTIS"});
    EXPECT_EQ(table.Teams(), (std::vector<std::string>{"ATLANTIS", "AUSTRALIA", "ENGLAND", "INDIA",
                                                       "WEST INDIES"}));

    // 40 in 15 balls after giving 39 in a whole innings: 40 / 2.5 - 39 / 3.
    table.AddWin("INDIA", {40, 15}, "ENGLAND", 39);
    // The same points and rate as India's, so the name decides between them.
    table.AddWin("AUSTRALIA", {40, 15}, "WEST INDIES", 39);
    // An abandoned match: the winner's points alone, below the two rates of 3; the player is
    // charged no runs in a whole innings.
    table.AddAbandoned("ATLANTIS", "WEST INDIES");

    EXPECT_EQ(table.Teams(), (std::vector<std::string>{"AUSTRALIA", "INDIA", "ATLANTIS", "ENGLAND",
                                                       "WEST INDIES"}));
    const auto row = [&](std::string_view team) {
        return *std::ranges::find(table.tournamentStandings, team, &CupTable::TableRow::teamName);
    };
    EXPECT_FLOAT_EQ(row("INDIA").netRr, 3.0f);
    EXPECT_EQ(std::tuple(row("ENGLAND").matchesPlayed, row("ENGLAND").totalBallsFaced,
                         row("ENGLAND").totalBallsBowled, row("ENGLAND").totalPoints),
              std::tuple(1, kCupBalls, 15, 0));
    EXPECT_EQ(std::tuple(row("ATLANTIS").totalPoints, row("ATLANTIS").netRr), std::tuple(2, 0.0f));
    EXPECT_EQ(std::tuple(row("WEST INDIES").matchesLost, row("WEST INDIES").totalBallsFaced,
                         row("WEST INDIES").totalRunsScored),
              std::tuple(2, kCupBalls * 2, 39));
}

}  // namespace
}  // namespace protocol

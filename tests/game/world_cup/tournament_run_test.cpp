/*
 * Plays whole cups in memory and checks that the tables, places, saves and scorecards they leave
 * agree with each other. NewRun calls Begin, which provides the first currentMatch. A test then
 * fills in that card, through Decide or the simulator, and RecordUserMatch books it and moves
 * currentMatch on; an empty currentMatch ends the loop. The remaining tests check innings cards
 * and boundary caps without playing a cup through.
 */
#include "game/offline_modes/world_cup/rules/tournament_run.h"

#include "decided_match.h"
#include "engine/core/files.h"
#include "engine/core/json_records.h"
#include "engine/core/paths.h"
#include "engine/core/random.h"
#include "game/offline_modes/world_cup/custom_match_making_manager.h"

namespace game {
namespace {

// The side and the difficulty are set before Begin, so that it already finds them; a difficulty
// left out is the enum's zero value.
TournamentRun NewRun(std::string country, TournamentDifficulty difficulty = {}) {
    TournamentRun run;
    run.userTeamName = std::move(country);
    run.tournamentDifficulty = difficulty;
    run.Begin();
    return run;
}

TEST(InningsScoreCard, ADoubledBallCountsWhatWasHitAndEachMarkNamesItsBall) {
    TournamentRun run = NewRun("ENGLAND");
    MatchInningsScoreCard& innings = run.currentMatch->firstInnings;
    // Runs, doubled, fielding, shot.
    const std::tuple<int, bool, const char*, const char*> balls[] = {
        {2, true, "", ""},  {4, true, "", ""},       {6, true, "", "Helicopter"},
        {8, false, "", ""}, {12, false, "Dive", ""}, {5, false, "", ""},
        {0, false, "", ""}};
    for (const auto& [runs, doubled, fielding, shot] : balls)
        innings.AddBallResult(runs, false, doubled, fielding, shot);

    // A ball is sorted by what was hit before doubling: 2 with the doubled flag is a one. The six
    // counters add up to six for seven balls, so one ball lands in none of them.
    const CricketBatsmanStats& batsman = innings.battingScorecard.at(0);
    EXPECT_EQ(std::tie(batsman.ones, batsman.twos, batsman.threes, batsman.fours, batsman.sixers,
                       batsman.dots),
              std::tuple(1, 1, 1, 1, 1, 1));
    EXPECT_EQ(innings.bowlingScorecard.at(0).sixers, 1);
    EXPECT_EQ(innings.powerUpsUsed, (std::vector<std::string>{"0.1", "0.2", "0.3"}));
    EXPECT_EQ(innings.specialShotUsed, std::vector<std::string>{"0.3-Helicopter"});
    EXPECT_EQ(innings.specialFieldingUsed, std::vector<std::string>{"0.5-Dive"});
    // The total takes the runs as they come, doubling included: 2 + 4 + 6 + 8 + 12 + 5 + 0 = 37.
    EXPECT_EQ(innings.TotalScore, 37);

    innings.ResetInnings(3);
    EXPECT_TRUE(innings.powerUpsUsed.empty() && innings.specialShotUsed.empty());
}

struct Tally {
    int played = 0, won = 0, scored = 0, faced = 0, given = 0, bowled = 0;
};

/// From the innings alone: the higher total wins, and a loser counts as having faced 18 balls.
std::map<std::string, Tally> Count(const std::vector<SharedCard>& cards) {
    std::map<std::string, Tally> tallies;
    for (const SharedCard& card : cards) {
        // Each card is read twice, once from either side, so one match adds a game to both
        // tallies.
        for (const auto& [own, other] : {std::pair(&card->firstInnings, &card->secondInnings),
                                         std::pair(&card->secondInnings, &card->firstInnings)}) {
            const bool won = own->TotalScore > other->TotalScore;
            Tally& tally = tallies[own->BattingTeamName];
            ++tally.played;
            tally.won += won;
            tally.scored += own->TotalScore;
            tally.given += other->TotalScore;
            // A winner who got home in 2.3 overs faced 2 * 6 + 3 = 15 balls, and the loser is
            // charged 18 however his innings ended. The next line mirrors this, so both sides of a
            // card use the same two numbers.
            tally.faced += won ? own->oversCompleted * 6 + own->ballsCompleted : 18;
            tally.bowled += won ? 18 : other->oversCompleted * 6 + other->ballsCompleted;
        }
    }
    return tallies;
}

TEST(WorldCupRunTest, AThousandCupsEndWithTablesThatMatchTheirCards) {
    int superOvers = 0;
    for (int seed = 0; seed < 1000; ++seed) {
        SCOPED_TRACE(seed);
        // Reseeding before the run begins keeps one cup's draws from depending on the cups before
        // it, so the seed in a failure trace can be run again by itself.
        Random() = RandomGenerator(seed);
        // Ten sides and three difficulties share no factor, so 30 seeds in a row cover every pair
        // of them.
        TournamentRun run = NewRun(WorldCupData::Get().tournamentTeams[seed % 10].teamName,
                                   static_cast<TournamentDifficulty>(seed % 3));
        for (int played = 0; run.currentMatch; ++played) {
            // Nine group matches, a semi-final and the final make eleven, so played may reach 10
            // here. The check also stops a run that would never end.
            ASSERT_LT(played, 11);
            run.Simulator().SimulateFullMatch(*run.currentMatch);
            run.RecordUserMatch();
        }
        ASSERT_EQ(run.tournamentStatus, TournamentStatus::Completed);
        ASSERT_TRUE(run.tournamentFinal->Involves(run.tournamentFinal->GetWinningTeamName()));

        const auto tallies = Count(run.tournamentFixtures.tournamentMatches);
        const auto& rows = run.tournamentTable.tournamentStandings;
        for (size_t i = 0; i < rows.size(); ++i) {
            const Tally& tally = tallies.at(rows[i].teamName);
            ASSERT_EQ(std::tuple(rows[i].matchesPlayed, rows[i].matchesLost, rows[i].totalPoints),
                      std::tuple(9, tally.played - tally.won, 2 * tally.won));
            // Runs per over scored less runs per over conceded. The 6.0 keeps integer division
            // out: 90 runs off 150 balls against 80 off 162 give 3.6 - 2.963 = 0.637.
            ASSERT_NEAR(rows[i].netRr,
                        6.0 * tally.scored / tally.faced - 6.0 * tally.given / tally.bowled, 1e-4);
            // Pairs compare the points first and the run rate only when the points are equal.
            if (i > 0)
                ASSERT_GE(std::pair(rows[i - 1].totalPoints, rows[i - 1].netRr),
                          std::pair(rows[i].totalPoints, rows[i].netRr));
        }
        ASSERT_EQ(run.tournamentSemiFinalFixtures.semiMatches[0]->OpponentOf(rows[0].teamName),
                  rows[3].teamName);
        for (const SharedCard& card : run.tournamentFixtures.tournamentMatches) {
            superOvers += card->isSuperOver;
            ASSERT_TRUE(card->firstInnings.totalWickets < 3 || card->firstInnings.TotalScore >= 25);
        }
    }
    // Shows that the seeds did reach a super over, or the checks above would say nothing of cards
    // decided that way.
    EXPECT_GT(superOvers, 0);
}

TEST(WorldCupRunTest, ThePositionFollowsTheLastMatchWon) {
    // Nine wins and then a loss mean going out in the semi-final, third; ten mean a lost final,
    // second. The first entry is spelled std::pair to give the bare braces their type.
    for (const auto& [wins, position] : {std::pair(0, 4), {9, 3}, {10, 2}, {11, 1}}) {
        TournamentRun run = NewRun("SRI LANKA");
        for (int played = 0; run.currentMatch; ++played) Decide(run, played < wins);
        EXPECT_EQ(run.GetPlayerPosition(), position) << wins << " wins";
    }
    EXPECT_EQ(TournamentRun().GetPlayerPosition(), 4);
}

TEST(WorldCupRunTest, EachPlaceTakesTheMatchesThatTheServerWaitsFor) {
    // The server pays a place only once the player's matches that it takes could have been played.
    const json::Value economy =
        json::Parse(files::Read(engine::paths::Content() / "data/economy.json").value());
    const json::Value& matches = economy["worldCupPlaceMatches"];
    for (const CricketTeam& team : WorldCupData::Get().tournamentTeams) {
        for (const int wins : {11, 10, 9}) {
            TournamentRun run = NewRun(team.teamName);
            int played = 0;
            for (; run.currentMatch; ++played) Decide(run, played < wins);
            // Places count from one and the list from zero. Eleven and ten wins both take 11
            // matches, since the final is played either way, while nine wins stop after 10.
            EXPECT_EQ(played, matches.AsArray().at(run.GetPlayerPosition() - 1).AsInt())
                << team.teamName;
        }
    }
}

TEST(WorldCupRunTest, AnAbandonedMatchIsLostWithoutARun) {
    TournamentRun run = NewRun("INDIA");
    // Booking moves currentMatch on, so the abandoned card is held here to be read afterwards.
    const SharedCard left = run.currentMatch;
    left->matchStatus = MatchStatus::Abandoned;
    run.RecordUserMatch();
    EXPECT_EQ(left->GetWinningTeamName(), left->OpponentOf("INDIA"));
    const auto row = *std::ranges::find(run.tournamentTable.tournamentStandings, "INDIA",
                                        &TournamentTable::TableRow::teamName);
    EXPECT_EQ(std::tuple(row.matchesLost, row.totalBallsFaced, row.netRr), std::tuple(1, 18, 0.0f));
}

TEST(WorldCupRunTest, ASaveReadsBackUnlessItDoesNotFitTogether) {
    TournamentRun run = NewRun("ENGLAND");
    Decide(run, true);
    const json::Value saved = json::ToValue<TournamentSaver>(run);
    TournamentRun resumed;
    resumed.Restore(TournamentSaver::Read(saved.Dump()).value());
    EXPECT_EQ(json::ToValue<TournamentSaver>(resumed), saved);
    EXPECT_EQ(resumed.currentMatch->MatchName, run.currentMatch->MatchName);

    const json::Object damage{{"tournamentDifficulty", 3},  {"tournamentStatus", 1},
                              {"currentFixtureNum", -1},    {"userTeamName", "ATLANTIS"},
                              {"tournamentFinal", nullptr}, {"tournamentTable", 7}};
    // Each value is set on a fresh copy, so a read meets one fault at a time. Some are well formed
    // and fail only against the rest, such as a team that is not in the cup.
    for (const auto& [key, value] : damage)
        EXPECT_FALSE(TournamentSaver::Read(json::Value(saved).Set(key, value).Dump())) << key;
}

TEST(WorldCupCardTest, EachBowlerHasOneOverAndABatsmanWhoFacedIsNotOfferedAgain) {
    MatchScoreCard card;
    card.SetSimGame("INDIA", "ENGLAND", 3);
    MatchInningsScoreCard& chase = card.secondInnings;
    // Runs one ball past the 18 of the innings, and that ball must change nothing: 17 singles and
    // a wicket on the fifth ball leave 17 / 1 after 3.0 overs.
    for (int ball = 0; ball < 19; ++ball) {
        if (card.IsFirstBallOfAnyOver()) chase.AutoSelectNextBowler();
        if (!chase.hasBatsmanBeenSelected)
            chase.SetCurrentBatsman(card.GetListOfBatsmanReadyToPlay().back().orva_id);
        card.AddScoreForSecondInnings(ball == 4 ? 0 : 1, ball == 4);
    }
    EXPECT_EQ(chase.GetTotalScore() + " " + chase.GetTotalOvers(), "17 / 1 3.0");
    EXPECT_EQ(chase.bowlingScorecard.size(), 3u);
    EXPECT_EQ(card.GetListOfBatsmanReadyToPlay().size(), 2u);
}

TEST(WorldCupCardTest, BoundaryCapsFollowTheTarget) {
    for (const auto& [target, share, fours, sixes] :
         {std::tuple(40, 0.6f, 3, 2), {12, 0.5f, 1, 0}, {60, 0.5f, 4, 2}}) {
        // The expected caps fit an even split of the boundary runs: 40 * 0.6 = 24, of which 12
        // make three fours and 12 make two sixes. Halves go down here: 60 * 0.5 / 2 = 15 is 2.5
        // sixes, capped at 2.
        const auto caps = CustomMatchMakingManager::CapsFor(target, share);
        EXPECT_EQ(std::pair(caps.fours, caps.sixes), std::pair(fours, sixes)) << target;
    }
}

}  // namespace
}  // namespace game

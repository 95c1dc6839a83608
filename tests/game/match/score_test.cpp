/*
 * Checks the score keeping and the texts and statistics drawn from it, without a scene. The
 * fixture starts a short second innings with two batsmen and three bowlers, and Bowl feeds it
 * balls in the order that Score expects: the ball, its runs, then the end of the over. Tests then
 * read the same Score through its rates, bowler figures, summaries and MatchStatistics. The last
 * tests cover rules that need no innings: the sentence on wickets, the score modifiers and the
 * text form of a ball summary.
 */
#include "game/match/score/score.h"

#include <gtest/gtest.h>

#include "game/match/director/match_records.h"
#include "game/match/score/match_statistics.h"
#include "game/match/score/score_controller.h"
#include "game/match/score/score_texts.h"
#include "platform/storage/prefs.h"

namespace game {
namespace {

// Names are the side's id and the player's number, as in "AUS9". Ids may repeat, which the test of
// copied cards relies on.
MatchTeam Side(const std::string& id, std::initializer_list<int> playerIds) {
    MatchTeam team{.id = id, .country = id};
    for (const int playerId : playerIds)
        team.players->push_back({.id = playerId, .name = id + std::to_string(playerId)});
    return team;
}

class ScoreTest : public testing::Test {
protected:
    static constexpr int kStriker = 1;

    // The innings has 3 overs, or 18 balls, and a target of 20; the rates expected below follow
    // from these. The teams are set before the striker and the bowler are picked from them.
    ScoreTest() {
        score.InningsReset(3, 10, 20, 0, Innings::Second);
        score.SetBattingTeam(Side("IND", {kStriker, 2}));
        score.SetBowlingTeam(Side("AUS", {7, 8, 9}));
        score.SetStriker(kStriker);
        score.SetBowler(7);
    }

    // Every ball is faced by the striker, with no change of ends. Balls() falls back to 0 on the
    // sixth ball, and the over is closed only after that ball's runs are booked, so they still
    // belong to it.
    void Bowl(std::initializer_list<int> balls) {
        for (const int runs : balls) {
            score.AddBalls(kStriker, 1);
            score.AddRuns(kStriker, runs, RunType::Secured);
            if (score.Balls() == 0) score.OverComplete();
        }
    }

    Score score;
};

TEST_F(ScoreTest, AWideIsTakenBackAcrossTheEndOfAnOverAndIsNotTheStrikers) {
    Bowl({1, 0, 0, 0, 2});
    // The sixth ball is counted but OverComplete is not called yet, so the wide can still undo it:
    // 1.0 overs go back to 0.5.
    score.AddBalls(kStriker, 1);
    ASSERT_EQ(score.Overs(), 1);
    score.AddBalls(kStriker, -1);
    score.AddRuns(kStriker, 1, RunType::Wide);

    EXPECT_EQ(std::pair(score.Overs(), score.Balls()), std::pair(0, 5));
    // The wide adds 1 to the 3 runs off the bat. It is charged to the side and the bowler, while
    // the striker stays at 3.
    EXPECT_EQ(score.RunsTaken(), 4);
    EXPECT_EQ(score.GetRuns(kStriker), 3);
    EXPECT_EQ(score.GetBowlerInfo(7).runs, 4);
    EXPECT_EQ(score.GetTeam("IND").extras.wide, 1);

    // Only one wide is there to take back, so its count stops at 0, but the total loses the full
    // 2: 4 - 2.
    score.AddRuns(kStriker, -2, RunType::Wide);
    EXPECT_EQ(score.GetTeam("IND").extras.wide, 0);
    EXPECT_EQ(score.RunsTaken(), 2);
}

TEST_F(ScoreTest, RatesAreZeroWithoutBalls) {
    score.AddRuns(kStriker, 1, RunType::Secured);
    EXPECT_EQ(score.CurrentRunRate(), 0);
    EXPECT_EQ(score.GetBatsmanScore(kStriker).strikeRate, 0);

    Bowl({4, 2, 0, 0});
    // The early single and these 6 runs make 7 off 4 balls: 7 / 4 * 6 = 10.5. The target needs 13
    // more from 14 balls, 13 / 14 * 6, rounded to 5.57. The strike rate is 7 / 4 * 100.
    EXPECT_EQ(score.CurrentRunRate(), 10.5f);
    EXPECT_EQ(score.TargetRunRate(), 5.57f);
    EXPECT_EQ(score.GetBatsmanScore(kStriker).strikeRate, 175);

    // Uses up the last 14 balls; with none left to divide by, the required rate is 0.
    score.AddBalls(kStriker, score.BallsRemaining());
    EXPECT_EQ(score.TargetRunRate(), 0);
}

TEST_F(ScoreTest, CopiesOfOneCardGetCardsOfTheirOwnWhichOutlastTheInnings) {
    // Three copies of card 5 get the ids 5, 1005 and 2005, 1000 apart. Setting the same side again
    // keeps their scores, so 1005 still leads with its 4 runs.
    const MatchTeam clones = Side("NZ", {5, 5, 5});
    score.SetBattingTeam(clones);
    score.AddRuns(1005, 4, RunType::Secured);
    score.SetBattingTeam(clones);
    EXPECT_EQ(score.GetBatsmanScore(2005).id, 2005);
    EXPECT_EQ(score.GetTopScorers("NZ").front().id, 1005);
    EXPECT_EQ(score.Striker().id, 5);
}

TEST_F(ScoreTest, TheSummaryNamesTheCheapestBowlersFirst) {
    Bowl({6, 6, 0, 0, 0, 0});
    score.SetBowler(9);
    // An over that costs -1 counts as a maiden too: runs may be negative, so it need not be
    // exactly 0.
    Bowl({0, 0, -1, 0, 0, 0});
    // An economy is worked out at the bowler's next ball.
    for (const int id : {7, 9}) {
        score.SetBowler(id);
        Bowl({0});
    }
    // The last place goes to bowler 8, who has not bowled at all.
    EXPECT_EQ(score.GetBowlerInfo(9).maidens, 1);
    EXPECT_EQ(score.GetTopEconomicalBowlers("AUS").back().id, 8);

    const score_texts::InningsSummary summary =
        score_texts::BuildSessionScreenSummary(score, "IND", 2);
    EXPECT_EQ(summary.teamLine, "IND - 2nd Innings");
    // 12 - 1 = 11 runs, off two overs and the two extra balls: 14 balls, or 2.2 overs.
    EXPECT_EQ(summary.scoreLine, "11/0 in 2.2 Overs");
    EXPECT_EQ(summary.batsmen[0].figures, "11*(14)");
    EXPECT_EQ(summary.bowlers[0].name, "AUS9");
    EXPECT_EQ(summary.bowlers[1].figures, "12 - 0");

    // 14 + 6 = 20 balls exceed the 18 of the innings, and the text stops at 3.0 overs.
    score.AddBalls(kStriker, 6);
    EXPECT_EQ(score_texts::RunInfo(score.GetTeam("IND"), 3), "11/0 in 3.0 Overs");
}

TEST_F(ScoreTest, LifetimeCountersGrowByTheMatch) {
    using platform::Prefs;
    // The counters live in stored preferences, so they are cleared before the test and again after
    // it, to keep other tests from seeing them.
    Prefs::DeleteAll();
    score.AddRuns(kStriker, 210, RunType::Secured);
    score.AddRuns(2, 150, RunType::Secured);
    const MatchStatistics match = MatchStatistics::Of(score.GetTeam("IND"));
    match.AddToLifetime(MatchOutcome::Tied, true, false);
    match.AddToLifetime(MatchOutcome::Win, true, false);

    // The same 210 + 150 = 360 runs are added twice, giving 720. A score counts in its highest
    // class alone: 210 is a double hundred and not also a hundred. High scores keep the maximum
    // instead of adding up. Both calls pass the same flags, yet only the win adds a tournament.
    const std::pair<const char*, int> expected[] = {
        {"S_MATCHES_PLAYED", 2},   {"S_MATCHES_TIED", 1},    {"S_MATCHES_WON", 1},
        {"S_MATCHES_LOST", 0},     {"S_TOURNAMENTS_WON", 1}, {"S_TOTAL_RUNS", 720},
        {"S_FIFTIES", 0},          {"S_HUNDREDS", 2},        {"S_DOUBLE_HUNDREDS", 2},
        {"S_ODI_HIGH_SCORE", 210}, {"S_TEST_HIGH_SCORE", 0}};
    for (const auto& [key, value] : expected) EXPECT_EQ(Prefs::GetInt(key), value) << key;
    Prefs::DeleteAll();
}

TEST_F(ScoreTest, TheStatisticsCountTheRunsMadeWithoutWhatDismissalsCost) {
    // A score mode books 5 off the striker for a wicket: one fell for 52 made, the next for 103.
    score.AddRuns(kStriker, 52, RunType::Secured);
    score.AddRuns(kStriker, -5, RunType::Secured);
    score.AddRuns(2, 103, RunType::Secured);
    score.AddRuns(2, -5, RunType::Secured);
    score.AddRuns(2, 1, RunType::Wide);
    // 52 - 5 + 103 - 5 + 1 = 146: the wide is part of this total.
    ASSERT_EQ(score.GetTeam("IND").totalRunsSecured, 146);

    // Given the costs per player, the 10 runs are put back: 146 + 10 = 156, and the batsmen stand
    // at 52 and 103 again.
    const MatchStatistics made =
        MatchStatistics::Of(score.GetTeam("IND"), {{kStriker, -5}, {2, -5}});
    EXPECT_EQ(made.runs, 156);
    EXPECT_EQ(made.wicketsCost, -10);
    EXPECT_EQ(std::pair(made.fifties, made.hundreds), std::pair(1, 1));
    EXPECT_EQ(std::pair(made.highestScore, made.highestScorerId), std::pair(103, 2));

    // Without the costs the batsmen count as 47 and 98, so the hundred shrinks to a fifty and the
    // fifty is gone.
    const MatchStatistics asScored = MatchStatistics::Of(score.GetTeam("IND"));
    EXPECT_EQ(asScored.runs, 146);
    EXPECT_EQ(std::pair(asScored.fifties, asScored.hundreds), std::pair(1, 0));
    EXPECT_EQ(asScored.highestScore, 98);
}

TEST(ScoreRules, TheCostOfWicketsIsToldInWords) {
    const struct {
        int runs, wicketsCost, wickets;
        const char* said;
    } cases[] = {
        {0, -20, 4, "You made 0 runs, and 4 wickets took 20 off your score."},
        {1, -5, 1, "You made 1 run, and 1 wicket took 5 off your score."},
        {63, -2, 1, "You made 63 runs, and 1 wicket took 2 off your score."},
        {12, 0, 2, ""},
    };
    // The cost is held as a negative number and told as a positive one. Runs and wickets take
    // their plural separately, with 0 as a plural, and a cost of 0 gives no sentence even if
    // wickets fell.
    for (const auto& [runs, wicketsCost, wickets, said] : cases) {
        EXPECT_EQ(score_texts::WicketsCost({.runs = runs, .wicketsCost = wicketsCost}, wickets),
                  said);
    }
}

TEST(ScoreRules, PowerUpAndBallCardsApplyInThatOrder) {
    const struct {
        int runs;
        ScoreController::Modifiers modifiers;
        int booked;
    } cases[] = {
        {6, {.doubled = true}, 12},
        {3, {.doubled = true, .halved = true}, 3},
        {5, {.halved = true}, 2},
        {-5, {.halved = true}, -2},
        {3, {.boundariesOnly = true}, 0},
        {-6, {.boundariesOnly = true}, 0},
        {4, {.doubled = true, .boundariesOnly = true}, 8},
        {6, {.halved = true, .boundariesOnly = true}, 0},
    };
    // Doubling comes before halving: 3 becomes 6, then 3, where the other order would give 2.
    // Halving drops the fraction towards zero, so -5 gives -2. The boundary rule comes after
    // halving: 6 is halved to 3 and then books nothing.
    for (const auto& [runs, modifiers, booked] : cases)
        EXPECT_EQ(ScoreController::ApplyModifiers(runs, modifiers), booked) << runs;
}

TEST(BallSummary, HasNineFields) {
    const BallSummary summary{.runsHistory = "4/0/-3/",
                              .sixHistory = "0/0/0/",
                              .runs = 1,
                              .wicketLimit = 10,
                              .strikerOrder = 1,
                              .balls = 3,
                              .dismissals = 1,
                              .powerUp = true};
    // Underscores part the nine fields and slashes part values within one, so neither may be used
    // for the other. Both histories end in a slash. The two fields that are a lone 0 are not set
    // above.
    EXPECT_EQ(summary.ToString(), "4/0/-3/_1/10_1_0_3_0/0/0/_1_0_1");
}

}  // namespace
}  // namespace game

/*
 * Runs the innings simulator over a small innings held in the fixture and checks that its books
 * agree: score against cards and extras, wickets against dismissed batsmen, balls against overs
 * bowled. The fixture hands over its own cards, figures and counters through Live(), a fill
 * changes them in place, and the tests read them back. Refusals show up as error lines in the log,
 * gathered by a listener. Reset() deals the same two sides again, so one test can fill several
 * independent innings.
 */
#include <cmath>

#include "engine/core/log.h"
#include "game/batting/ai/auto_score.h"
#include "support/world_test.h"

namespace game {
namespace {

/// Two sides of eleven with a live innings between them: six batsmen, five bowlers, a keeper.
class AutoFillTest : public WorldTest {
protected:
    AutoFillTest() {
        Reset();
        log::SetListener([this](log::Level level, std::string_view line) {
            if (level == log::Level::Error) errors.emplace_back(line);
        });
    }
    // The listener captures this fixture, so it has to go before errors is destroyed; a line
    // logged later would write into a dead object.
    ~AutoFillTest() override { log::SetListener(nullptr); }

    /// A fresh innings between the same two sides.
    void Reset() {
        // The rosters are emptied first because the loop below appends: without this a second
        // Reset() would leave 22 players a side with repeated ids.
        batting.players->clear();
        bowling.players->clear();
        cards = {};
        figures = {};
        extras = {};
        striker = 1, nonStriker = 2, bowler = 107, score = 0, balls = 0, wickets = 0;
        errors.clear();
        for (int id = 1; id <= 11; ++id) {
            batting.players->push_back({.id = id,
                                        .name = fmt::format("Bat {}", id),
                                        .battingSkill = id <= 6 ? 80.0f : 30.0f});
            // Ids 101 to 111 keep this side apart from batsmen 1 to 11. Those from 107 on bowl at
            // 70, which makes five; at four overs each they cover exactly the 20 overs of a
            // 120-ball innings.
            bowling.players->push_back({.id = 100 + id,
                                        .name = fmt::format("Bowl {}", id),
                                        .isWicketKeeper = id == 1,
                                        .battingSkill = 40,
                                        .bowlingSkill = id >= 7 ? 70.0f : 20.0f});
            cards[id] = {.id = id, .name = fmt::format("Bat {}", id)};
            figures[100 + id] = {.id = 100 + id, .name = fmt::format("Bowl {}", id)};
        }
    }

    AutoScore::LiveInnings Live() {
        return {cards, figures, striker, nonStriker, bowler, score, balls, wickets, extras};
    }
    AutoScore::FillRequest Request(int totalBalls, int mode) const {
        return {.innings = 1,
                .potentialRunRate = 8,
                .battingTeam = batting,
                .bowlingTeam = bowling,
                .targetScore = 0,
                .totalBalls = totalBalls,
                .maxOversPerBowler = 4,
                .mode = mode};
    }
    int CardRuns() const {
        int runs = 0;
        for (const auto& [id, card] : cards) runs += card.runs;
        return runs;
    }

    MatchTeam batting{.battingRank = 60}, bowling{.bowlingRank = 60};
    Score::BattingCards cards;
    Score::BowlingCards figures;
    Score::Extras extras;
    int striker = 1, nonStriker = 2, bowler = 107, score = 0, balls = 0, wickets = 0;
    std::vector<std::string> errors;
    AutoScore simulator;
};

// The limit lies between 30 and 31 balls left: 120 - 90 = 30 is refused with nothing booked, while
// 120 - 89 = 31 is played.
TEST_F(AutoFillTest, FiveOversNeedMoreThanThirtyBallsLeft) {
    balls = 90;
    simulator.Fill(Request(120, AutoScoreHelper::FIVEOVERS_AUTOPLAY), Live());
    EXPECT_EQ(errors,
              std::vector<std::string>{"Mode:2 cannot be used when balls remaining is 30(<30)!"});
    EXPECT_EQ(balls, 90);
    EXPECT_EQ(score, 0);

    errors.clear();
    balls = 89;
    simulator.Fill(Request(120, AutoScoreHelper::FIVEOVERS_AUTOPLAY), Live());
    EXPECT_TRUE(errors.empty());
    EXPECT_GT(balls, 89);
    EXPECT_LE(balls, 89 + 30);
}

TEST_F(AutoFillTest, NoBowlerOrNoBatsmanChangesNothing) {
    for (MatchPlayer& player : *bowling.players) player.bowlingSkill = 10;
    simulator.Fill(Request(120, AutoScoreHelper::COMPLETE_INNINGS_AUTOPLAY), Live());
    EXPECT_EQ(errors, std::vector<std::string>{"Bowler not found!"});

    // With the bowlers restored, the dismissed batsmen are the one obstacle left, so the second
    // error cannot be the first one again.
    for (MatchPlayer& player : *bowling.players) player.bowlingSkill = 70;
    for (auto& [id, card] : cards) card.isOut = true;
    errors.clear();
    simulator.Fill(Request(120, AutoScoreHelper::COMPLETE_INNINGS_AUTOPLAY), Live());
    EXPECT_EQ(errors, std::vector<std::string>{"Error: No batsmen left!"});
    EXPECT_EQ(score, 0);
    EXPECT_EQ(balls, 0);
}

TEST_F(AutoFillTest, AWholeInningsBooksEveryRunOnceAndEveryWicketToABowler) {
    // Gathered over all thirty attempts, since a single innings might happen to give its bowlers
    // whole-number economies.
    bool partOfARun = false;
    for (int attempt = 0; attempt < 30; ++attempt) {
        Reset();
        simulator.Fill(Request(120, AutoScoreHelper::COMPLETE_INNINGS_AUTOPLAY), Live());
        ASSERT_TRUE(errors.empty()) << errors.front();
        int bowled = 0, taken = 0;
        for (const auto& [id, figure] : figures) {
            bowled += figure.overs * 6 + figure.balls;
            taken += figure.wickets;
            partOfARun |= figure.economy != std::floor(figure.economy);
        }
        const int extraRuns = extras.byes + extras.legByes + extras.wide + extras.noBall;
        EXPECT_EQ(score, CardRuns() + extraRuns) << attempt;
        // An upper limit and not an equality, because a side that is all out stops before its 120
        // balls.
        EXPECT_LE(bowled, 120);
        EXPECT_EQ(taken, wickets) << "run-outs too go to the bowler";
        int out = 0;
        for (const auto& [id, card] : cards) out += card.isOut;
        EXPECT_EQ(out, wickets);
        for (const auto& [id, card] : cards) {
            if (card.isOut) EXPECT_FALSE(card.wicketBy.empty()) << id;
        }
    }
    EXPECT_TRUE(partOfARun) << "an economy is runs to an over, not a whole number of them";
}

TEST_F(AutoFillTest, StoppingAtAPlayerBooksNoExtrasAndEndsBeforeHeBats) {
    // The player that the fill stops at is the user's, as a career marks him.
    (*batting.players)[4].unlocked = true;
    // Element 4 of the roster is id 5, so the player marked above and the id to stop at are the
    // same man; change both together.
    AutoScore::FillRequest request = Request(120, AutoScoreHelper::COMPLETE_INNINGS_AUTOPLAY);
    request.stopAtPlayerId = 5;
    simulator.Fill(request, Live());
    EXPECT_EQ(extras.byes + extras.legByes + extras.wide + extras.noBall, 0);
    EXPECT_EQ(score, CardRuns());
    // With 1 and 2 opening, the first wicket brings in 3, the second 4 and the third 5, so three
    // wickets can have fallen while he has yet to face a ball.
    EXPECT_EQ(cards.at(5).balls, 0);
    EXPECT_LE(wickets, 3);  // His place, 5, less two.
}

TEST_F(AutoFillTest, AChallengeCardHoldsItsGivenScoreAndRuns) {
    for (const auto& [strikerRuns, nonStrikerRuns] : {std::pair{34, 21}, {0, 0}}) {
        Reset();
        // In the first case 34 + 21 = 55 belongs to the pair, and the other 65 of the 120 has to
        // turn up on the remaining cards or as extras, which the last check of the loop adds up.
        AutoScore::FillGivenTeamScore(batting, bowling, cards, figures, 1, 2, 107, 120, strikerRuns,
                                      nonStrikerRuns, 60, 3, 4, extras);
        EXPECT_EQ(cards.at(1).runs, strikerRuns);
        EXPECT_EQ(cards.at(2).runs, nonStrikerRuns);
        EXPECT_TRUE(cards.at(1).isPlaying && !cards.at(1).isOut);
        // With neither run, the pair's balls are shared half and half, no worse: each faced some.
        EXPECT_GT(cards.at(1).balls, 0);
        EXPECT_GT(cards.at(2).balls, 0);
        int out = 0;
        for (const auto& [id, card] : cards) out += card.isOut;
        EXPECT_EQ(out, 3);
        // The pair given as batting stays in, so the three wickets fall to the next three in the
        // order.
        EXPECT_EQ(cards.at(3).isOut && cards.at(4).isOut && cards.at(5).isOut, true);
        const int extraRuns = extras.byes + extras.legByes + extras.wide + extras.noBall;
        EXPECT_EQ(CardRuns() + extraRuns, 120);
    }
}

TEST_F(AutoFillTest, ACardFromItsTotalDealsTheOversToTheBowlers) {
    AutoScore::FillGivenTargetScore(batting, bowling, cards, figures, striker, nonStriker, bowler,
                                    90, 60, 2, 4, extras);
    EXPECT_EQ(striker, 1);
    EXPECT_EQ(nonStriker, 2);
    int balls = 0, runs = 0, taken = 0;
    for (const auto& [id, figure] : figures) {
        balls += figure.overs * 6 + figure.balls;
        runs += figure.runs;
        taken += figure.wickets;
    }
    EXPECT_EQ(balls, 60);
    EXPECT_EQ(runs, 90);
    EXPECT_EQ(taken, 2);
    EXPECT_EQ(cards.at(1).wicketBy, "OUT");
}

TEST_F(AutoFillTest, EachDismissalNamesItsPeople) {
    const std::vector<MatchPlayer>& side = *bowling.players;
    EXPECT_EQ(AutoScore::BowledString(107, side), "[B] Bowl 7");
    EXPECT_EQ(AutoScore::CaughtAndBowledString(107, side), "[C]&[B] Bowl 7");
    // An id that is not in the side falls back on its first player, here Bowl 1.
    EXPECT_EQ(AutoScore::LBWString(999, side), "[LBW] Bowl 1");
    int fielder = 0;
    const std::string runOut = AutoScore::RunOutString(107, side, fielder);
    // The fielder comes back through the last argument: he is the keeper, 101, whose name stands
    // before the slash. The name after it must not be the bowler's.
    EXPECT_EQ(fielder, 101);
    EXPECT_THAT(runOut, testing::StartsWith("[RUNOUT] Bowl 1/Bowl "));
    EXPECT_THAT(runOut, testing::Not(testing::EndsWith("/Bowl 7")));
    EXPECT_THAT(AutoScore::CaughtString(107, side), testing::EndsWith(" [B] Bowl 7"));
}

}  // namespace
}  // namespace game

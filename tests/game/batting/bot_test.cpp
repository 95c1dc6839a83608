/*
 * Checks the arithmetic behind a computer opponent's innings: the results that a bot draws ball by
 * ball, the corrections that keep a result from tying or overtaking the user, and the splitting of
 * a total into balls and batsmen. A wicket travels through the same integer as runs, as the
 * negative batOutValue, so totals can fall and a wicket is counted by looking for that value. Much
 * of this is drawn at random, so several tests repeat many times and assert limits that hold for
 * each draw, while the pure functions are compared with exact results.
 */
#include <numeric>
#include <set>

#include "game/batting/ai/auto_score.h"
#include "game/batting/bot/ai_score_predictor.h"
#include "game/batting/bot/ai_scoring.h"
#include "game/batting/bot/bot_innings.h"
#include "support/world_test.h"

namespace game {
namespace {

using Level = BotInnings::IsDifficulty;
using BotTest = WorldTest;

int Sum(const std::vector<int>& values) {
    return std::reduce(values.begin(), values.end());
}

// Balls are numbered from 1 and ballsRemaining leaves out the one being played, so the last ball
// is played with 0 remaining.
std::vector<BotInnings::Outcome> PlayInnings(BotInnings& bot, Level level, int balls) {
    std::vector<BotInnings::Outcome> outcomes;
    for (int number = 1; number <= balls; ++number)
        outcomes.push_back(
            bot.Play({.difficulty = level, .number = number, .ballsRemaining = balls - number}));
    return outcomes;
}

TEST_F(BotTest, ALongInningsReachesItsCapsAndNoMore) {
    // The last number is what the level adds to both boundary caps: Hard turns 3 fours and 1 six
    // into 5 and 3. The innings of 400 balls is long enough for each cap to be reached, so the
    // counts can be exact.
    for (const auto [level, wickets, extra] :
         {std::tuple{Level::Easy, 3, 0}, {Level::Medium, 2, 0}, {Level::Hard, 1, 2}}) {
        BotInnings bot;
        bot.batOutValue = -5;
        bot.fourCaps.ROOKIE = 3;
        bot.sixCaps.ROOKIE = 1;
        const auto outcomes = PlayInnings(bot, level, 400);
        const auto count = [&](int runs) {
            return std::ranges::count(outcomes, runs, &BotInnings::Outcome::runs);
        };
        EXPECT_EQ(count(-5), wickets);
        EXPECT_EQ(count(4), 3 + extra);
        EXPECT_EQ(count(6), 1 + extra);
    }
}

TEST_F(BotTest, AHardBotWithAHugeCapHitsTheFirstEighteenForSix) {
    BotInnings bot;
    // Well above 18, so it is not this cap that ends the run of sixes; indices 0 to 17 are sixes
    // and none follows.
    bot.sixCaps.ROOKIE = 40;
    const auto outcomes = PlayInnings(bot, Level::Hard, 60);
    for (size_t ball = 0; ball < outcomes.size(); ++ball)
        EXPECT_EQ(outcomes[ball].runs == 6, ball < 18) << ball;
}

TEST_F(BotTest, PowerUpsAreForcedWhenTheBallsRunOut) {
    BotInnings bot;
    bot.noOf2xAvailable = 50;
    bot.wicketCount = 3;
    int doubled = 0;
    for (int ball = 0; ball < 200; ++ball) {
        const int unused = bot.noOf2xAvailable - bot.x2Count;
        // With as many balls remaining as there are unused doublings, one has to be spent now. The
        // first pass has 50 of each, and after fifty balls unused is 0 and no more are spent.
        const auto outcome = bot.Play({.ballsRemaining = unused});
        if (unused > 0) EXPECT_EQ(outcome.runs % 2, 0);
        doubled += outcome.usedPowerUp ? 1 : 0;
    }
    EXPECT_EQ(doubled, 50);
}

TEST_F(BotTest, APremiumCatchIsAWicketWhateverTheCap) {
    BotInnings bot;
    bot.batOutValue = -4;
    for (int ball = 0; ball < 30; ++ball) EXPECT_EQ(bot.Play({.isPremiumCatch = true}).runs, -4);
    // Far past the three wickets at which an ordinary innings stops losing them.
    EXPECT_EQ(bot.wicketCount, 30);
}

TEST_F(BotTest, NoResultOfTheLastBallIsLeftATie) {
    for (const int result : {-6, 0, 1, 2, 3, 4, 6, 8, 12})
        EXPECT_NE(AiScoring::AvoidTie(result), result);
    EXPECT_EQ(AiScoring::AvoidTie(0), 2);
    EXPECT_EQ(AiScoring::AvoidTie(6), 3);
}

TEST_F(BotTest, ABotMeantToLoseEndsBelowTheUserWhateverHisTotal) {
    struct Case {
        int result, botTotal, userTotal, expected;
    };
    for (const auto [result, botTotal, userTotal, expected] : {
             Case{3, 10, 20, 3},      // already behind: kept
             Case{6, 10, 16, 5},      // it would tie
             Case{12, 10, 14, 3},     // it would win
             Case{-6, 12, -48, -61},  // the user ended far below zero
             Case{0, -20, -20, -1},   // level before the ball
         }) {
        // The result is cut to at most userTotal - botTotal - 1, and left alone if already lower.
        // For 6 with 10 against 16 that is 5, ending on 15; for -6 with 12 against -48 it is -61,
        // ending on -49.
        EXPECT_EQ(AiScoring::LoseTo(result, botTotal, userTotal), expected)
            << result << " " << botTotal << " " << userTotal;
        EXPECT_LT(botTotal + AiScoring::LoseTo(result, botTotal, userTotal), userTotal);
    }
}

// The guided match's bot follows the newcomer ball by ball, whatever he makes: never level or
// ahead after a ball, below him at the end, and each of its balls one that a batsman makes.
TEST_F(BotTest, ABotMeantToLoseTrailsBallByBallWithABatsmansResults) {
    constexpr int kOut = -5, kBalls = 18;
    // 8 and 12 are here as a doubled four and a doubled six.
    const std::set<int> batsmans{kOut, 0, 1, 2, 3, 4, 6, 8, 12};
    const std::vector<int> everyOther = [] {
        std::vector<int> balls;
        for (int ball = 0; ball < kBalls; ++ball) balls.push_back(ball % 2 == 0 ? 1 : kOut);
        return balls;
    }();
    const struct {
        const char* newcomer;
        std::vector<int> balls;
    } innings[] = {
        // From 13 to 13 - 60 in the last twelve balls, as in the match that ended 12 against -71.
        {"falls far below zero",
         {4, 0, 6, 1, 2, 0, kOut, kOut, kOut, kOut, kOut, kOut, kOut, kOut, kOut, kOut, kOut,
          kOut}},
        {"is out every other ball", everyOther},
        {"leaves every ball", std::vector(kBalls, 0)},
        {"bats well", {4, 6, 1, 0, 2, 4, 6, 1, 1, 0, 4, 2, 6, 1, 0, 4, 2, 1}},
        {"is out on the last ball", {1, 0, 2, 0, 1, 0, 0, 1, 0, 0, 2, 0, 1, 0, 0, 0, 1, kOut}},
    };
    for (const auto& [newcomer, balls] : innings) {
        for (int match = 0; match < 25; ++match) {
            BotInnings bot;
            bot.batOutValue = kOut;
            bot.noOf2xAvailable = 3;
            bot.fourCaps.ROOKIE = bot.sixCaps.ROOKIE = 2;
            int botTotal = 0, userTotal = 0;
            for (int ball = 1; ball <= kBalls; ++ball) {
                // The user's ball is added first, so that Trail() compares totals after the same
                // number of balls; the other way round the bot would be held below a total that is
                // one ball old.
                userTotal += balls[ball - 1];
                const auto drawn = bot.Play({.number = ball, .ballsRemaining = kBalls - ball});
                const int result = AiScoring::Trail(drawn.runs,
                                                    {.botTotal = botTotal,
                                                     .userTotal = userTotal,
                                                     .isLastBall = ball == kBalls,
                                                     .isDoubled = drawn.usedPowerUp},
                                                    kOut);
                botTotal += result;
                EXPECT_TRUE(batsmans.contains(result)) << newcomer << ": " << result;
                EXPECT_LT(botTotal, userTotal) << newcomer << " after ball " << ball;
                // Lowered, never raised; a doubled ball stays even.
                EXPECT_LE(result, drawn.runs) << newcomer;
                // Wickets are left out of the check because kOut, -5, is odd.
                if (drawn.usedPowerUp && result >= 0) EXPECT_EQ(result % 2, 0) << newcomer;
            }
        }
    }
    // A costlier dismissal of his than its own is answered by its wicket, and on the last ball
    // by whatever leaves it below him.
    EXPECT_EQ(AiScoring::Trail(2, {.botTotal = 9, .userTotal = 0}, kOut), kOut);
    // Its own wicket would leave 9 - 5 = 4, still ahead of 0, and no ball is left to make that
    // good. The result becomes 0 - 9 - 1 = -10 instead, which ends the bot on -1.
    EXPECT_EQ(AiScoring::Trail(2, {.botTotal = 9, .userTotal = 0, .isLastBall = true}, kOut), -10);
}

TEST_F(BotTest, ThePlanBeatsOrTrailsTheUsersLikelyTotal) {
    using Plans = std::vector<std::vector<int>>;
    // Finds the ways to make 5 from at most three balls. A value may be used again, as in 2 + 2 +
    // 1, the repeated 4 yields one plan and not two, and 2 + 1 + 1 + 1 is too long.
    EXPECT_EQ(AiScorePredictor::GetPossibleOutComes({1, 4, 2, 4}, 5, 3),
              (Plans{{4, 1}, {2, 2, 1}}));
    EXPECT_TRUE(AiScorePredictor::GetPossibleOutComes({1, 2}, -1, 3).empty());

    AiScorePredictor predictor;
    predictor.UpdatePredictionList(20, 20, 12, true, false);
    EXPECT_EQ(predictor.nextBallsScore.size(), 6u);
    EXPECT_EQ(Sum(predictor.nextBallsScore), 19);
    // Only the fourth argument differs from the call above, and it takes the plan for the next six
    // balls from 19 runs down to 3.
    predictor.UpdatePredictionList(20, 20, 12, false, false);
    EXPECT_EQ(Sum(predictor.nextBallsScore), 3);
}

TEST_F(BotTest, TotalsAreSplitWithoutLosingRuns) {
    EXPECT_EQ(AutoScore::VerifyValues({6, 6, 6}, 16, 3), (std::vector{4, 6, 6}));
    EXPECT_EQ(AutoScore::VerifyValues({1, 6, 6}, 10, 3), (std::vector{0, 4, 6}));
    EXPECT_TRUE(AutoScore::VerifyValues({1}, 10, 0).empty());
    EXPECT_TRUE(AutoScore::LimitFragmentValues(30, 0, 6, {}).empty());
    // No ball can score: the total is left to the first, as for a total too small to draw.
    for (const auto [maximum, omitted] : {std::pair{0, 5}, {-2, 5}, {1, 1}}) {
        const std::vector<int> balls =
            AutoScore::LimitFragmentValues(30, 6, maximum, std::array{omitted});
        EXPECT_EQ(balls, (std::vector{30, 0, 0, 0, 0, 0})) << maximum;
    }
    for (int total = 0; total < 80; ++total) {
        EXPECT_EQ(Sum(AutoScore::FragmentValues(total, 5, 7)), total);
        const std::vector<int> balls = AutoScore::LimitFragmentValues(total, 12, 6, std::array{5});
        // More than twelve balls may come back: twelve sixes make 72, so totals from 73 to 79
        // cannot fit. The sum may pass the total, but by less than one six.
        EXPECT_GE(balls.size(), 12u);
        EXPECT_GE(Sum(balls), total);
        EXPECT_LT(Sum(balls), total + 6);
    }
}

TEST_F(BotTest, AChaseIsPlannedNoFurtherThanItsTarget) {
    MatchTeam side{.battingRank = 70};
    Score::BattingCards cards;
    for (int id = 1; id <= 11; ++id) {
        side.players->push_back({.id = id, .battingSkill = id <= 6 ? 80.0f : 30.0f});
        // Batsman 1 is out although he is passed below as one of the pair, which leaves his end
        // vacant for 3, the next in the order.
        cards[id] = {.id = id, .isOut = id == 1};
    }
    AutoScore simulator;
    for (int attempt = 0; attempt < 50; ++attempt) {
        const auto plan =
            simulator.GenerateBatsmenScoreList(2, 12, side, cards, 1, 2, 100, 10, 120, 6);
        ASSERT_TRUE(plan);
        EXPECT_EQ(plan->targetScore, 100);
        EXPECT_LT(plan->totalBalls, 120);
        EXPECT_FALSE(plan->runs.contains(1));
        EXPECT_GT(plan->runs.at(3).totalBalls, 0) << "he fills the vacant end";
        int runs = 0;
        for (const auto& [id, quota] : plan->runs) runs += quota.totalRuns;
        // The quotas cover what is still needed, the target of 100 less the 10 already made.
        EXPECT_EQ(runs, 90);
    }
    // With nobody left to bat there is no plan at all, and callers have to test for that before
    // they read it.
    for (auto& [id, card] : cards) card.isOut = true;
    EXPECT_FALSE(simulator.GenerateBatsmenScoreList(2, 12, side, cards, 1, 2, 100, 10, 120, 6));
}

}  // namespace
}  // namespace game

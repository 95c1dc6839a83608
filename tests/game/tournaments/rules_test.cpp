/*
 * Checks tournament rules on hand-made values, with no game or server started: prize lines and
 * totals, win rates, best match dates, and news messages applied to a pot. The tests call the
 * functions directly and share no state.
 */
#include <gtest/gtest.h>

#include "game/tournaments/details/match_history_data.h"
#include "game/tournaments/details/pot_standing_box.h"
#include "game/tournaments/passes/play_pass.h"
#include "game/tournaments/prizes/prize_lines.h"

namespace game {
namespace {

TEST(PrizePool, TheFirstTenRanksHaveALineEachAndASingleRankIsNeverLost) {
    // Amounts are in ten-thousandths of a dollar and lose their cents: 500'000 gives $50.00, 9'999
    // gives $0.00. An end rank of 0 means a single rank, and 9 to 12 splits into 9, 10 and 11-12.
    const std::vector<PrizeLine> expected = {{"1", "$50.00"},    {"9", "$10.00"},
                                             {"10", "$10.00"},   {"11-12", "$10.00"},
                                             {"13-20", "$5.00"}, {"21", "$0.00"}};
    EXPECT_EQ(PrizeLines({{500'000, 1, 0}, {100'000, 9, 12}, {50'000, 13, 20}, {9'999, 21, 0}}),
              expected);
}

TEST(PrizePool, TheTotalDoesNotWrap) {
    // Each amount fits in 32 unsigned bits, but their sum, 5'000'009'999, does not. An amount
    // counts once however many ranks it spans.
    EXPECT_EQ(PrizeDollarText(PrizePoolTotal({{3'000'000'000, 1, 3}, {2'000'009'999, 4, 0}})),
              "$500000.00");
}

TEST(PotStanding, TheWinRateIsCutAfterTwoDecimals) {
    EXPECT_EQ(WinPercentageText(2, 3), "66.66");
    EXPECT_EQ(WinPercentageText(1, 20), "5");
    EXPECT_EQ(WinPercentageText(1, 0), "0");
}

TEST(MatchHistory, TheBestMatchesAreFinishedOnesAndEqualsKeepTheirOrder) {
    // Here c is out for its disconnection and e for its negative points; b and d tie at 30, so a
    // limit of 1 keeps the earlier b.
    const HistoryDetails history{{{.points = 10, .date = "a"},
                                  {.points = 30, .date = "b"},
                                  {.points = 90, .date = "c", .disConnection = true},
                                  {.points = 30, .date = "d"},
                                  {.points = -1, .date = "e"}}};
    using Dates = std::set<std::string>;
    EXPECT_EQ(history.BestDates(0), Dates());
    EXPECT_EQ(history.BestDates(1), Dates({"b"}));
    EXPECT_EQ(history.BestDates(9), Dates({"a", "b", "d"}));
}

TEST(PassNews, OnlySoundNewsOfItsOwnPotChangesIt) {
    // Starting from 5 of 9, a missing field keeps its old value. The pot's id must stand at the
    // top level for potRoom, but slotsAvailable is matched by the one inside data.
    const struct {
        const char* message;
        int available, most;
        bool held;
    } cases[] = {
        {R"({"eventName":"potRoom","potId":"p","data":{"availableSlot":3,"maxSlot":20}})", 3, 20,
         false},
        {R"({"eventName":"potRoom","potId":"p","data":{"availableSlot":3}})", 3, 9, false},
        {R"({"eventName":"potRoom","data":{"potId":"p","availableSlot":3}})", 5, 9, false},
        {R"({"eventName":"slotsAvailable","data":{"potId":"p","available":0}})", 0, 9, false},
        {R"({"eventName":"isUserPaid","potId":"p","data":{"isRegistered":true}})", 5, 9, true},
        {R"({"eventName":"isUserPaid","potId":"q","data":{"isRegistered":true}})", 5, 9, false},
        {R"({"eventName":"potRoom","potId":"p","data":{"availableSlot":[],"maxSlot":1e99}})", 5, 9,
         false},
        {"not json", 5, 9, false},
    };
    for (const auto& [message, available, most, held] : cases) {
        Tournament pot{._id = "p", .attributes = {5, 9}};
        ApplyPassNews(pot, message);
        EXPECT_EQ(std::tie(pot.attributes.availableSlot, pot.attributes.maxSlot, pot.buyCouponPass),
                  std::tie(available, most, held))
            << message;
    }
}

}  // namespace
}  // namespace game

/*
 * Pins the fixed rules behind the staged scenes: toss, match intro, dismissal and dugout moods,
 * rain break, overs-and-wickets resource table, cup ceremony and series result. Most tests call
 * static or free functions with literal inputs and compare the answers, many from tables whose
 * rows sit on either side of a threshold. The rain break tests differ, since they share one stored
 * preference and the global clock, so they set that state up before each check and tidy it
 * afterwards. One of them also builds a real screen through the world fixture, to show that
 * building it is enough to clear a stale break.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/clock.h"
#include "game/foundation/config/game_data.h"
#include "game/match/older_modes/rain_break_clock.h"
#include "game/match/older_modes/rain_dls_calculator.h"
#include "game/match/older_modes/rain_stats_menu.h"
#include "game/presentation/cutscenes/batsman_exit_cut_scene.h"
#include "game/presentation/cutscenes/bowler_intro_cut_scene.h"
#include "game/presentation/cutscenes/ceremony_rules.h"
#include "game/presentation/cutscenes/intermediat_cut_scene.h"
#include "game/presentation/toss_and_intro/match_intro_scene.h"
#include "game/presentation/toss_and_intro/toss_rules.h"
#include "platform/storage/prefs.h"
#include "support/world_test.h"

namespace game {
namespace {

TEST(StagedSceneRules, HeadsWinsEightTossesInTenAndTailsOne) {
    // The draw is passed in rather than rolled inside, so running 0 to 9 once each gives exact
    // counts, not odds that could vary from run to run.
    int headsWins = 0, tailsWins = 0;
    for (int draw = 0; draw < 10; ++draw) {
        headsWins += toss_rules::UserWinsToss(true, draw);
        tailsWins += toss_rules::UserWinsToss(false, draw);
    }
    EXPECT_EQ(headsWins, 8);
    EXPECT_EQ(tailsWins, 1);
    // The coin shows heads when a call of heads wins, or a call of tails loses.
    EXPECT_TRUE(toss_rules::ShowsHeads(true, true));
    // The second argument is whether the user won, so a lost call of heads must show tails, and a
    // lost call of tails must show heads.
    EXPECT_FALSE(toss_rules::ShowsHeads(true, false));
    EXPECT_TRUE(toss_rules::ShowsHeads(false, false));
    EXPECT_FALSE(toss_rules::ShowsHeads(false, true));
}

TEST(StagedSceneRules, CostumesComeFromTheTeamTypesFolder) {
    // An empty string means there is no folder. U19 borrows the ODI folder, but with the second
    // argument set to true only ODI and TEST keep one.
    const struct {
        const char* type;
        const char *folder, *costume, *olderFolder;
    } cases[] = {{"ODI", "costumes/odi/", "gencostume_rh", "costumes/odi/"},
                 {"TEST", "costumes/test/", "gencostume_rh", "costumes/test/"},
                 {"STREET", "costumes/street/", "gencostume_rh", ""},
                 {"U19", "costumes/odi/", "gencostume_rh", ""},
                 {"MPL", "costumes/mpl/", "gencostume_rh", ""},
                 {"NONE", "", "", ""}};
    for (const auto& row : cases) {
        EXPECT_EQ(toss_rules::CostumesDirectory(row.type), row.folder) << row.type;
        EXPECT_EQ(toss_rules::CostumeType(row.type), row.costume) << row.type;
        EXPECT_EQ(toss_rules::CostumesDirectory(row.type, true), row.olderFolder) << row.type;
    }
    // Format 8 and the first type stay the same here; changing just the last type to MPL turns the
    // anthem off.
    EXPECT_TRUE(toss_rules::IsNationalAnthemMatch(8, "ODI", "ODI"));
    EXPECT_FALSE(toss_rules::IsNationalAnthemMatch(8, "ODI", "MPL"));
    EXPECT_FALSE(toss_rules::IsPlayingXIIntroNeeded(24));
    EXPECT_TRUE(toss_rules::IsPlayingXIIntroNeeded(1));
}

TEST(StagedSceneRules, TheIntroNamesWhatIsStoredAndLeavesTheRestEmpty) {
    // Positions count from 1, so 1 gives the first name and 3 the last. Both 0 and 4 fall outside
    // the list and must give an empty name instead of reading past it.
    const std::vector<std::string> names{"EASY", "MEDIUM", "HARD"};
    EXPECT_EQ(MatchIntroScene::NameAt(names, 1), "EASY");
    EXPECT_EQ(MatchIntroScene::NameAt(names, 3), "HARD");
    EXPECT_EQ(MatchIntroScene::NameAt(names, 0), "");
    EXPECT_EQ(MatchIntroScene::NameAt(names, 4), "");
    const std::pair<int, const char*> forecasts[] = {
        {0, "Clear Sky"},         {1, "Cloudy"},         {29, "Cloudy"},   {30, "Drizzle Expected"},
        {49, "Drizzle Expected"}, {50, "Rain Expected"}, {-3, "Clear Sky"}};
    // The rows mark the band edges: 0 or less is clear, 1 to 29 cloudy, 30 to 49 drizzle, and 50
    // rain.
    for (const auto& [chance, text] : forecasts) EXPECT_EQ(MatchIntroScene::Forecast(chance), text);
}

TEST(StagedSceneRules, MoodsAndCardsFollowTheRuns) {
    using enum BatsmanMood;
    // Both edges of the middle band are inclusive: 1 and 50 are Frustrated, while 51 is the first
    // Proud score. A negative score counts as a duck.
    const std::pair<int, BatsmanMood> moods[] = {
        {-1, Shame}, {0, Shame}, {1, Frustrated}, {50, Frustrated}, {51, Proud}};
    for (const auto& [runs, mood] : moods)
        EXPECT_EQ(BatsmanExitCutScene::MoodOf(runs), mood) << runs;
    MatchPlayer bowler;
    bowler.bowlingStyle = "Left";
    bowler.bowlingType = "Spin";
    EXPECT_EQ(BowlerIntroCutScene::StyleLine(bowler), "LEFT ARM SPIN BOWLER");
    using Scene = IntermediatCutScene::Scene;
    using Reaction = DugoutPlayers::Reaction;
    // A century has no reaction of its own and shares the half-century one.
    EXPECT_EQ(IntermediatCutScene::DugoutReaction(Scene::Dugout_Century), Reaction::HalfCentury);
    EXPECT_EQ(IntermediatCutScene::DugoutReaction(Scene::Dugout_Wicket), Reaction::WicketReady);
    EXPECT_EQ(IntermediatCutScene::DugoutReaction(Scene::Dugout_Neutral), Reaction::Watch);
}

TEST(StagedSceneRules, TheRainCountdownRoundsItsSecondsAndCarriesThem) {
    // Seconds are rounded before being split into minutes, so 119.6 becomes 120 and reads 02:00,
    // not 01:60. Halves go to the even second: 90.5 gives 01:30 but 91.5 gives 01:32. Negative and
    // NaN inputs read as zero.
    const std::pair<double, const char*> cases[] = {
        {600, "WAIT FOR 10:00s"},
        {0.4, "WAIT FOR 00:00s"},
        {119.6, "WAIT FOR 02:00s"},
        {90.5, "WAIT FOR 01:30s"},
        {91.5, "WAIT FOR 01:32s"},
        {65.2, "WAIT FOR 01:05s"},
        // Held within the break, however far off the clock has put its start.
        {5.52132e+148, "WAIT FOR 10:00s"},
        {-3, "WAIT FOR 00:00s"},
        {std::nan(""), "WAIT FOR 00:00s"}};
    for (const auto& [left, text] : cases) EXPECT_EQ(RainBreakClock::WaitText(left), text) << left;
}

TEST(StagedSceneRules, TheBreaksStartReadsBackInTheFormItIsWrittenAndNothingElseIsABreak) {
    using platform::Prefs;
    constexpr auto kKey = RainBreakClock::PREFS_LAST_SAVED_RAIN_TIME;
    // The clock is global, so the current time is kept here and put back at the end; otherwise
    // later tests in the same process would start from the 2026 date.
    const DateTime clock = Time::Utc();
    Time::SetUtc(*DateTime::Parse("2026-12-29T03:30:00Z"));
    // The key must be absent first, because a break that is already running would be left as it is
    // and no new start written.
    Prefs::DeleteKey(kKey);
    RainBreakClock::BeginUnlessRunning();
    EXPECT_EQ(Prefs::GetString(kKey), "2026-12-29T03:30:00.000Z");
    EXPECT_EQ(RainBreakClock::SecondsLeft(), GameData::RAIN_WAIT_SECS);
    // With the clock at 03:30:00 and a 600 second break, a start at 03:25:12.345 is 287.655
    // seconds old and leaves 312.345. The 03:10 start has run out, yet it still counts as a start
    // and keeps its text. The +05:30 row names the same instant as the first row, so it is turned
    // down for its form alone.
    const struct {
        const char* stored;
        double left;  ///< Below 0: no break, and the text is cleared.
    } cases[] = {{"2026-12-29T03:25:12.345Z", 312.345},
                 {"2026-12-29T03:10:00.000Z", 0},
                 {"29/12/2026 01:02:03 AM", -1},
                 // Times that read, but not as the break writes them.
                 {"2026-12-29T03:25Z", -1},
                 {"2026-12-29t03:25:12.345z", -1},
                 {"2026-12-29T08:55:12.345+05:30", -1},
                 // A start still to come: the device's clock was put back.
                 {"7952-12-29T03:12:12.345Z", -1},
                 {"2026-12-29T03:30:00.001Z", -1}};
    for (const auto& row : cases) {
        Prefs::SetString(kKey, row.stored);
        // Start() also erases text it rejects, so it has to run before the stored string is
        // compared on the next line.
        EXPECT_EQ(RainBreakClock::Start().has_value(), row.left >= 0) << row.stored;
        EXPECT_EQ(Prefs::GetString(kKey), row.left >= 0 ? row.stored : "") << row.stored;
        EXPECT_NEAR(RainBreakClock::SecondsLeft(), std::max(row.left, 0.0), 1e-6) << row.stored;
    }
    Time::SetUtc(clock);
}

class RainScreen : public WorldTest {};

TEST_F(RainScreen, ABreakThatRanOutWhileAwayIsClearedBeforeTheScreenShows) {
    using platform::Prefs;
    constexpr auto kKey = RainBreakClock::PREFS_LAST_SAVED_RAIN_TIME;
    const double wait = GameData::RAIN_WAIT_SECS;
    int built = 0;
    // The expired break comes first and the running one last, so the check after the loop finds a
    // start with 30 seconds left.
    for (const double ago : {wait + 1, wait - 30}) {
        const std::string stored = Time::Utc().AddSeconds(-ago).ToString();
        Prefs::SetString(kKey, stored);
        Build(fmt::format(R"(<Node name="Rain{}"><RainStatsMenu/></Node>)", ++built));
        EXPECT_EQ(Prefs::GetString(kKey), ago < wait ? stored : "") << ago;
    }
    // What is left of the break counts down from the stored start.
    EXPECT_NEAR(RainBreakClock::SecondsLeft(), 30, 0.01);
    Prefs::DeleteKey(kKey);
}

TEST(StagedSceneRules, TheResourceTableHoldsThePublishedRowsAndRisesBetweenThem) {
    const auto& table = RainDLSCalculator::Resources();
    // Rows are overs left and columns are wickets down, from 0 to 10, so this is the whole row for
    // ten overs.
    const std::array<float, 11> ten{32.1f, 31.6f, 30.8f, 29.8f, 28.3f, 26.1f,
                                    22.8f, 17.9f, 11.4f, 4.7f,  0};
    for (int wickets = 0; wickets < 11; ++wickets)
        EXPECT_FLOAT_EQ(table[10][wickets], ten[wickets]);
    EXPECT_FLOAT_EQ(table[50][0], 100);
    EXPECT_FLOAT_EQ(table[1][9], 2.5f);
    EXPECT_FLOAT_EQ(table[20][5], 38.6f);
    for (int overs = 0; overs <= 50; ++overs) {
        EXPECT_FLOAT_EQ(table[overs][10], 0);
        for (int wickets = 0; wickets < 10; ++wickets) {
            // Equal neighbours are allowed. The guard keeps the first pass from indexing row -1.
            if (overs > 0) EXPECT_GE(table[overs][wickets], table[overs - 1][wickets]);
            // Losing a wicket may never add resources. The loop stops at 9 because this looks one
            // column ahead, to the all-out column checked as zero above.
            EXPECT_GE(table[overs][wickets], table[overs][wickets + 1]) << overs << " " << wickets;
        }
    }
    EXPECT_TRUE(RainDLSCalculator::IsPublishedRow(20));
    // Row 30 is filled in like the others but is not reported as published.
    EXPECT_FALSE(RainDLSCalculator::IsPublishedRow(30));
}

TEST(StagedSceneRules, EachFinalLiftsItsOwnCupAndHasItsOwnActs) {
    // The career type decides the cup under format 23, which is why that number appears with many
    // different cups; the other formats leave it empty. In these rows a bike ride always comes
    // with a dressing room, but not the other way round: mpl_cup has the room alone.
    const struct {
        int format;
        const char* careerType;
        const char* cup;
        bool bike, dressingRoom;
    } cases[] = {
        {3, "", "mpl_cup", false, true},
        {6, "", "sbl_cup", false, true},
        {8, "", "wc_cup", true, true},
        {26, "", "wc_cup", true, true},
        {9, "", "wct20_cup", true, true},
        {11, "", "asia_cup", true, true},
        {17, "", "gwk_cup", false, false},
        {1, "", "school_cup", false, false},
        {25, "", "school_cup", false, false},
        {23, "WC_F", "wc_cup", true, true},
        {23, "WT20_F", "wct20_cup", true, true},
        {23, "AC_F", "champleague_cup", false, false},
        {23, "CSL_F", "csl_cup", false, true},
        {23, "U19T_F", "u19wc_cup", false, true},
        {23, "ST_F", "street_cup", false, false},
        {23, "TAT_F", "knockout_cup", false, false},
        {23, "ILF", "knockout_cup", false, false},
    };
    for (const auto& [format, careerType, cup, bike, room] : cases) {
        // Names the row in a failure of any of the three checks below.
        SCOPED_TRACE(fmt::format("{} {}", format, careerType));
        EXPECT_EQ(ceremony_rules::CupName(format, careerType), cup);
        EXPECT_EQ(ceremony_rules::HasBikeRide(format, careerType), bike);
        EXPECT_EQ(ceremony_rules::HasDressingRoom(format, careerType), room);
    }
}

TEST(StagedSceneRules, TheAwardIsWrittenAndFadedInAtOnce) {
    // A batsman not marked out gets a star after the runs; setting isOut removes it.
    Score::BatsmanScore card{.runs = 56, .balls = 40};
    EXPECT_EQ(ceremony_rules::ScoreLine(card), "56*(40)");
    card.isOut = true;
    EXPECT_EQ(ceremony_rules::ScoreLine(card), "56(40)");

    // The last step of the frame's time below 1; a paused frame shows the panel whole.
    EXPECT_NEAR(ceremony_rules::FadedInAlpha(1.0f / 30), 29.0f / 30, 1e-5f);
    // Steps of 0.3 reach 0.3, 0.6, 0.9 and then 1.2, so 0.9 is the last one below 1.
    EXPECT_NEAR(ceremony_rules::FadedInAlpha(0.3f), 0.9f, 1e-5f);
    EXPECT_EQ(ceremony_rules::FadedInAlpha(0), 1);
    EXPECT_EQ(ceremony_rules::FadedInAlpha(2), 1) << "too long a frame for a step";
}

TEST(StagedSceneRules, ASeriesIsWonOnMoreWinsAndLevelOnEqual) {
    // The flag adds one more win, to the first side when true and to the second when false. So 1-0
    // becomes 2-0 here, 1-1 becomes 1-2 for AUS, and 1-0 with false becomes 1-1, which has no
    // winner.
    EXPECT_EQ(ceremony_rules::SeriesWinner(1, 0, true, "IND", "AUS"), "IND");
    EXPECT_EQ(ceremony_rules::SeriesWinner(1, 1, false, "IND", "AUS"), "AUS");
    EXPECT_EQ(ceremony_rules::SeriesWinner(1, 0, false, "IND", "AUS"), std::nullopt);
    EXPECT_EQ(ceremony_rules::SeriesWinner(0, 0, true, "IND", "AUS"), "IND");
}

}  // namespace
}  // namespace game

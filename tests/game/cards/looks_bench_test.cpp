/*
 * Drives a bench that dresses two figures from lists of players, by key press and by timer, and
 * reads back which player each figure wears. Every fixture test calls BuildBench first, because it
 * makes the scene and sets the bench reference used afterwards. Premium players feed the W and Q
 * keys, while the table of looks feeds E and SetUpAllCharacters, so a test fills just the list it
 * needs.
 */
#include "game/cards/appearance/character_customizer.h"
#include "game/cards/appearance/testing_custimization.h"
#include "support/ui_test.h"

namespace game {
namespace {

// The first digit picks the type, the second the grade, and the third is the number: in 246, 2
// gives BW, 4 gives LG and 6 stays. A fourth digit changes nothing, so 1127 equals 112. An id that
// is too short or has an unknown digit gives an empty code.
TEST(LooksBenchIds, TurnShortNumbersBackIntoCardCodes) {
    const std::pair<const char*, const char*> cases[] = {{"112", "BA-RK-2"},  {"246", "BW-LG-6"},
                                                         {"1127", "BA-RK-2"}, {"263", "BW-FP-3"},
                                                         {"312", ""},  // no such type
                                                         {"172", ""},  // no such grade
                                                         {"11", ""},          {"", ""}};
    for (const auto& [id, code] : cases)
        EXPECT_EQ(TestingCustimization::GetPlayerUniqueIdFromFormattedId(id), code) << id;
}

class LooksBenchTest : public UiTest {
protected:
    void BuildBench(int premiumPlayers, int looks) {
        Build(R"xml(
          <Node name="Bench">
            <TestingCustimization characterCustomizer="@First, @Second" premiumAssets="none"
                                  batsManAnim="none" Player="@First"/>
            <Node name="First"><CharacterCustomizer/></Node>
            <Node name="Second"><CharacterCustomizer/></Node>
          </Node>)xml");
        Step();
        bench = The<TestingCustimization>();
        for (int i = 0; i < premiumPlayers; ++i)
            bench->allPremiumPlayers.push_back({.playerId = fmt::format("P{}", i + 1)});
        // Rows present after the first step are dropped, so that row i is exactly BA-RK-i and the
        // name tells which row was used.
        bench->allPLayerCustomizations.clear();
        for (int i = 0; i < looks; ++i)
            bench->allPLayerCustomizations.push_back({.playerId = fmt::format("BA-RK-{}", i)});
    }
    static std::string DressedAs(std::string_view figure) {
        return NodeAt(figure)->Get<CharacterCustomizer>()->playerId;
    }

    Ref<TestingCustimization> bench;
};

TEST_F(LooksBenchTest, WStepsThroughThePremiumPlayersAndStopsOnTheLast) {
    BuildBench(3, 0);
    const char* const shown[] = {"P1", "P2", "P3", "P3", "P3"};
    for (const char* id : shown) {
        Press("W");
        EXPECT_EQ(DressedAs("First"), id);
        EXPECT_EQ(DressedAs("Second"), id);
        EXPECT_EQ(bench->playerIdToCheck.front(), id);
    }
    EXPECT_EQ(bench->currentTestId, 2);

    // Q shows the one it stands on, then steps back, never below the first.
    for (const char* id : {"P3", "P2", "P1", "P1"}) {
        Press("Q");
        EXPECT_EQ(DressedAs("First"), id);
    }
    EXPECT_EQ(bench->currentTestId, 0);
}

TEST_F(LooksBenchTest, WithNothingToShowTheKeysOnlyLog) {
    BuildBench(0, 0);
    for (const char* key : {"W", "Q", "E", "W"}) Press(key);
    EXPECT_EQ(DressedAs("First"), "");
    EXPECT_EQ(bench->currentTestId, 0);
}

TEST_F(LooksBenchTest, EDressesFromTheTableAroundItsEnd) {
    BuildBench(0, 5);
    // Row 7 of a table of 5 wraps by remainder to row 2.
    bench->SetUpAllCharacters(7);
    EXPECT_EQ(DressedAs("First"), "BA-RK-2");
    EXPECT_EQ(DressedAs("Second"), "BA-RK-2");

    bench->index = 4;
    Press("E");
    EXPECT_EQ(DressedAs("First"), "BA-RK-4");
    bench->StartRoutine(bench->CharacterCustomzationTimer());
    // E left the index at 4. The timer moves it after about 5 seconds, between 4.9 and 5.1, and
    // stores 5, one past the last row, without wrapping it.
    RunFor(4.9f);
    EXPECT_EQ(bench->index, 4);
    RunFor(0.2f);
    EXPECT_EQ(bench->index, 5);
}

TEST_F(LooksBenchTest, MirrorsTheTestFigureForALeftHander) {
    BuildBench(0, 0);
    bench->isLeftHand = true;
    bench->ChangePlayerDirection();
    EXPECT_EQ(NodeAt("First")->LocalScale(), Vec3(-1, 1, 1));
    bench->isLeftHand = false;
    bench->ChangePlayerDirection();
    EXPECT_EQ(NodeAt("First")->LocalScale(), Vec3(1, 1, 1));
}

}  // namespace
}  // namespace game

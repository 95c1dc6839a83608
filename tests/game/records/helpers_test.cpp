/*
 * Checks the small helpers that the game shares: formatting, vector sums, random draws, delayed
 * calls, singletons and pools. The pure functions run as plain tests. Those that need time, nodes
 * or random numbers use HelpersTest, where the test itself moves time on with Step, RunFor or
 * RunUntil, so nothing happens between those calls. Loner is the component on which delayed calls
 * run and over which two nodes compete.
 */
#include <gmock/gmock.h>

#include "engine/ui/label.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/players/match_player.h"
#include "game/foundation/util/reference_manager.h"
#include "game/foundation/util/simple_pool.h"
#include "game/foundation/util/singleton.h"
#include "game/foundation/util/string_utils.h"
#include "game/foundation/util/utility.h"
#include "game/foundation/util/utils.h"
#include "support/world_test.h"

namespace game {
namespace {

using HelpersTest = WorldTest;

// A singleton with no behaviour of its own, so that what the tests see comes from the Singleton
// base.
class Loner : public Singleton<Loner> {
    REFLECT(Loner);
};
REGISTER(Loner);

TEST(Countdowns, LeaveOutEmptyParts) {
    for (const auto [seconds, expected] : {std::pair{3661.0, "1h 1m 1s "},
                                           {86400, "1d 0s "},
                                           {0, "0s "},
                                           {-0.5, "0s "},
                                           {-90, "-1m 30s "},
                                           {-60, "-1m "}}) {
        EXPECT_EQ(Utils::FormatTime(TimeSpan::FromSeconds(seconds)), expected);
    }
}

TEST(Vectors, AreReadFromThreeNumbers) {
    EXPECT_EQ(Utils::StringToVector("1.5,2,-3"), Vec3(1.5, 2, -3));
    EXPECT_EQ(Utils::StringToVector(""), Vec3(0));
    EXPECT_THROW(Utils::StringToVector("1,2"), std::invalid_argument);
    // Straight down is 270 and not -90.
    EXPECT_FLOAT_EQ(Utils::AngleTo({0, 0}, {0, -1}), 270);
    EXPECT_EQ(Utility::AngleDir(kForward, kRight, kUp), 1);
    // The first argument is a point on the plane and the second its normal, which needn't have
    // length 1: the height 9 drops to 1.
    EXPECT_EQ(Utility::ProjectPointOnPlane({0, 1, 0}, {0, 5, 0}, {2, 9, 3}), Vec3(2, 1, 3));
}

TEST(Bowlers, AreJudgedByTheirStrongestKind) {
    const MatchPlayer bowler{.bow_Spin = 60, .bow_Slow = 10, .bow_Medium = 60};
    EXPECT_EQ(Utility::getBowlerSkill(bowler), "spin");
    // Spin and medium tie at 60 and spin wins, so the bowler meets bat_Spin: 60 / (60 + 40) = 0.6.
    // Medium would have given 60 / 150 = 0.4.
    EXPECT_FLOAT_EQ(Utility::getComparisionValueBetweenBatsmenAndBowler(
                        bowler, {.bat_Spin = 40, .bat_Medium = 90}),
                    0.6f);
    // With both skills at zero the share would be 0 / 0, so the answer is 0.
    EXPECT_EQ(Utility::getComparisionValueBetweenBatsmenAndBowler({}, {}), 0);
}

TEST(Jerseys, AllHaveColoursAndAFolderOfProps) {
    for (const std::string& jersey : GameData::_NFT_AllJerseys)
        EXPECT_TRUE(GameData::FYRLIVE_HELMETCOLORCODE.contains(jersey)) << jersey;
    // The twenty countries, and the ten flags' ids of those whose team code differs.
    EXPECT_EQ(GameData::JerseyTextColors_fyrLive.size(), 27);
    EXPECT_EQ(GameData::JerseyTextColors_fyrLive.at("SA"), Color::Bytes(239, 226, 0));
    EXPECT_EQ(GameData::JerseyTextColors_fyrLive.at("AF"),
              GameData::JerseyTextColors_fyrLive.at("AFG"));
    for (const auto [jersey, folder] :
         {std::pair{"IND", "Props/Blue/"}, {"Bullish", "Props/Red/"}, {"unknown", "Props/Red/"}})
        EXPECT_EQ(GameData::PropsFolder(jersey), folder);
}

TEST_F(HelpersTest, DrawsHonourWeightsAndNeverRepeat) {
    // The result is an index and not a weight. An empty list gives 0 too, so a caller has to check
    // for that first.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Utils::ChooseWeightedRandom(std::array{0, 5, 0}), 1);
    EXPECT_EQ(Utils::ChooseWeightedRandom({}), 0);
    // Each draw takes its value out of left, and the loop ends only because of that.
    std::vector<int> left{4, 5, 6}, drawn;
    while (!left.empty()) drawn.push_back(Utils::GetNonRecursiveValue(left));
    EXPECT_THAT(drawn, testing::UnorderedElementsAre(4, 5, 6));
}

TEST_F(HelpersTest, ADelayedCallKeepsGameTimeAndEndsWithItsNode) {
    int calls = 0;
    // At half speed the delays of 2 and 3 last 4 and 6 seconds of RunFor's time. The first call
    // therefore falls between 3.9 and 4.1.
    Time::SetScale(0.5f);
    for (const float delay : {2, 3})
        Utility::InvokeLater(Loner::Instance(), [&] { ++calls; }, delay);
    RunFor(3.9f);
    EXPECT_EQ(calls, 0);
    RunFor(0.2f);
    // The second call is still waiting when its node is switched off, and the 5 seconds that
    // follow would have reached it.
    Loner::Instance()->SetActive(false);
    RunFor(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(HelpersTest, ACountEndsExactlyOnItsNumber) {
    Build(R"(<Node name="Coins"><Label/></Node>)");
    bool done = false;
    // A float can't hold 123456789, the nearest being 123456792. The last text must therefore come
    // from the target itself and not from an interpolated value.
    StringUtils::CountToValue(The<ui::Label>(), 5, 123456789, 1, [&] { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }));
    EXPECT_EQ(The<ui::Label>()->Text(), "123456789");
}

TEST_F(HelpersTest, TheFirstSingletonStaysAndTheCacheFindsItsSuccessor) {
    Build(R"(<Node name="First"><Loner/></Node><Node name="Second"><Loner/></Node>)");
    Step();
    EXPECT_FALSE(NodeAt("Second"));
    EXPECT_EQ(ReferenceManager::Get<Loner>()->node->name, "First");
    DestroyNow(NodeAt("First"));
    // The cache must not hand out the destroyed component, and it makes no new one. Instance()
    // does, on a node named after the class.
    EXPECT_FALSE(ReferenceManager::Get<Loner>());
    EXPECT_EQ(Loner::Instance()->node->name, "Loner");
    EXPECT_EQ(ReferenceManager::Get<Loner>(), Loner::Instance());
}

TEST_F(HelpersTest, APoolReusesWhatStillLives) {
    SimplePool<Node>& pool = SimplePoolHelper::GetPool<Node>("marks");
    EXPECT_FALSE(pool.Populate(2));
    const Ref<Node> kept = Node::Create("Kept"), lost = Node::Create("Lost");
    pool.Push(kept);
    pool.Push(lost);
    // The destroyed node was pushed last and would be popped first, so Pop has to pass over it to
    // reach the living one.
    DestroyNow(lost);
    EXPECT_EQ(SimplePoolHelper::Pop<Node>("marks"), kept);
    EXPECT_TRUE(pool.Populate(kept, 1));
    EXPECT_EQ(pool.Pop()->name, "Kept(Clone)");
    // An empty pool gives null, even though Populate was given a node to clone just before.
    EXPECT_FALSE(pool.Pop());
}

}  // namespace
}  // namespace game

// What needs no match: records, stakes, the bot's looks and the two small displays.

#include <set>

#include "engine/core/random.h"
#include "game/multiplayer/hud/local_player_behaviour.h"
#include "game/multiplayer/lobby/creation_panel.h"
#include "game/multiplayer/match/match_messages.h"
#include "game/multiplayer/matchmaking/player_profiles.h"
#include "game/multiplayer/rooms/connection_indicator.h"
#include "game/session/records/economy_replies.h"
#include "support/game_test.h"

namespace game {
namespace {

using testing::ElementsAre;

TEST(BallRecordTest, ReadsWhatItCanAndLeavesTheRestAbsent) {
    // Split at the underscores, this text has nine fields: the runs 4, -5 and 0, the total -1/1,
    // striker 1, non-striker 2, balls 3, a slash list, dismissals 1, then 0 and 1 for the two
    // flags. The slash that closes the run list adds no fourth run.
    const BallRecord whole = BallRecord::Read("4/-5/0/_-1/1_1_2_3_0/0/0/_1_0_1");
    EXPECT_THAT(whole.runs, ElementsAre(4, -5, 0));
    EXPECT_THAT((std::array{whole.striker, whole.nonStriker, whole.balls, whole.dismissals}),
                ElementsAre(1, 2, 3, 1));
    EXPECT_EQ(whole.isSpecialShot, false);
    EXPECT_EQ(whole.isPowerUp, true);
    EXPECT_TRUE(whole.IsComplete());

    // An unreadable run counts as 0 and an empty one is skipped, so 4/x//6 gives 4, 0, 6 and not
    // four entries. A bad field does not shift those after it: balls is still 3 although the
    // striker before it is a word.
    const BallRecord odd = BallRecord::Read("4/x//6_10/0_one_2_3__100");
    EXPECT_THAT(odd.runs, ElementsAre(4, 0, 6));
    EXPECT_EQ(odd.balls, 3);
    // The text stops at its seventh field, so the two flags have nothing to read, and the 100 in
    // the place of the dismissals has to be refused too.
    EXPECT_FALSE(odd.striker || odd.dismissals || odd.isSpecialShot || odd.isPowerUp);
    EXPECT_FALSE(BallRecord::Read("").hasTotal);
}

TEST(ScoreRecordTest, GrowsBallByBall) {
    // The run list grows by one entry a ball, while the total and wickets after the underscore are
    // replaced: 4 then -5 leaves -1/1, with no trace of the first ball's 4/0. An empty record is a
    // valid start.
    EXPECT_EQ(AddToScoreRecord(AddToScoreRecord("", 4, 4, 0), -5, -1, 1), "4/-5_-1/1");
}

TEST(CatchRecordTest, SurvivesTheWireAndRefusesNonsense) {
    const auto read = CatchDatas::Read(CatchDatas{true, 3, "1.5,0,20"}.ToText());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->CatchId, 3);
    EXPECT_EQ(read->Position(), Vec3(1.5f, 0, 20));
    // An empty third field stands for the origin, but the underscore before it must be there:
    // True_3 without one is refused below. A position that is given needs three finite numbers.
    EXPECT_EQ(CatchDatas::Read("True_1200_")->Position(), Vec3(0));
    for (const char* nonsense : {"", "True_3", "True_x_", "True_3_1,2", "True_3_1,2,inf"})
        EXPECT_FALSE(CatchDatas::Read(nonsense)) << nonsense;
}

TEST(StakeTest, SnapsToTheGridWithinTheLimits) {
    struct Case {
        float value;
        int step, stake;
    };
    // The grid starts at the minimum, not at zero: step 2 from 1 gives 1, 3, 5 up to 19. A value
    // halfway goes down, so 2 gives 1 and 2.1 gives 3. 20 gives 19, as 21 would pass the maximum.
    // A step of 0 works as 1, and 0 by -3 still ends on the minimum.
    for (const auto [value, step, stake] : std::vector<Case>{{1.9f, 2, 1},
                                                             {2, 2, 1},
                                                             {2.1f, 2, 3},
                                                             {5, 2, 5},
                                                             {20, 2, 19},
                                                             {19.6f, 1, 20},
                                                             {12.4f, 0, 12},
                                                             {0, -3, 1}}) {
        EXPECT_EQ(CreationPanel::SnapStake(
                      value, {.minAmount = 1, .maxAmount = 20, .privateIADAmount = step}),
                  stake)
            << value << " by " << step;
    }
}

TEST(StakeTest, PointsAndDollarsCoverItTogether) {
    const auto covers = [](const char* points, const char* dollars, float stake) {
        return EntryPanel::CoversStake({.vorlin_point_balance = points, .usd_balance = dollars},
                                       stake);
    };
    // One dollar leaves a tenth to find, which 1000 points must fill and 999 must not. 1.1f lies
    // slightly above 1.1, so an exact comparison in double would turn this case down.
    EXPECT_TRUE(covers("1000", "1", 1.1f));
    EXPECT_FALSE(covers("999", "1", 1.1f));
    // A balance that is no number counts as nothing, and dollars equal to the stake are enough.
    EXPECT_TRUE(covers("plenty", "2", 2));
    EXPECT_FALSE(covers("", "", 1));
}

TEST(BotLooksTest, AreDrawnNearTheUsers) {
    using namespace player_profiles;
    // Gathers the distinct results of 5000 draws, enough for even a seldom drawn value to turn up.
    // The set keeps them sorted, which is why the lists below are in sorted order and not in order
    // of rank.
    const auto all = [](auto draw, auto own) {
        std::set<decltype(draw(own))> drawn;
        for (int i = 0; i < 5000; ++i) drawn.insert(draw(own));
        return drawn;
    };
    EXPECT_THAT(all(DrawBotBat, "LEGEND"), ElementsAre("5G", "BEAT", "EPIC", "MASTER", "SPARKS"));
    EXPECT_THAT(all(DrawBotBat, "ROOKIE"), ElementsAre("CM", "DCS", "S2", "WHALE"));
    EXPECT_THAT(all(DrawBotBat, "0"), ElementsAre("ROOKIE", "WHALE"));
    EXPECT_FALSE(all(DrawBotJersey, "AUS").contains("AUS"));
    EXPECT_TRUE(all(DrawBotFlag, "IN").contains("TT"));
    EXPECT_FALSE(all(DrawBotFlag, "US").contains("TT"));
    // The lowest level has no neighbour below it, so the draw must not reach 0.
    EXPECT_THAT(all(DrawBotLevel, 1), ElementsAre(1, 2));
    // A rating of 500 is lifted to a floor: each bot drawn for it has at least 1000.
    EXPECT_THAT(all(DrawBotRating, 500),
                testing::Each(testing::AllOf(testing::Ge(1000), testing::Le(1499))));
}

// A bot's name met again comes with the same face, and no bot wears the user's own.
TEST(BotLooksTest, AFaceGoesWithItsNameAndIsNeverTheUsers) {
    using player_profiles::DrawBotAvatar;
    const std::vector<std::string> names{"CoverDrive77", "YorkerKing", "SillyPoint", "Googly_Gita",
                                         "NightWatch",   "SixMachine", "LateCutLeo", "ThirdMan3"};
    // The user's own face is tried at both ends of the range 1 to 15 and in the middle, since
    // stepping past it at an end could leave the range.
    for (const int own : {1, 7, 15}) {
        std::set<int> faces;
        for (const std::string& name : names) {
            const int face = DrawBotAvatar(name, own);
            EXPECT_EQ(DrawBotAvatar(name, own), face) << name;
            EXPECT_NE(face, own) << name;
            EXPECT_THAT(face, testing::AllOf(testing::Ge(1), testing::Le(15)));
            faces.insert(face);
        }
        // Without this, a draw that gave every name one and the same face would pass the checks
        // above.
        EXPECT_GE(faces.size(), 4u) << "the names do not share a few faces";
        // No name ties these draws to a face, so a single one would prove little.
        for (int i = 0; i < 500; ++i) EXPECT_NE(DrawBotAvatar("", own), own);
    }
}

class DisplayTest : public GameTest {
protected:
    DisplayTest() { options.game.firstScene = ""; }

    // Counts the direct children that can be seen. A mark may be hidden by switching off its node
    // or by disabling its image, so both are looked at, and each child needs an Image.
    static int Shown(std::string_view parent) {
        return std::ranges::count_if(FindNode(parent)->Children(), [](const Ref<Node>& child) {
            return child->ActiveSelf() && child->Get<ui::Image>()->Enabled();
        });
    }
};

TEST_F(DisplayTest, ThePanelCountsRunsOversAndPowerUps) {
    Build(R"(<Node name="Hud"><Canvas/><Node prefab="Match/Online/Panel">
        <LocalPlayerBehaviour playerUsernameTxt="@Name" playerScoreTxt="@Score" playerProfilePicImg="@Avatar/Picture"
            playerRunsPerBallSlotArray="@Slots/*" playerDisplay2XImgArray="@Marks/*" playerOverTxt="@Overs"/>
        <Node name="Overs" size="400 60"><Label/></Node></Node></Node>)");
    LocalPlayerBehaviour& panel = *The<LocalPlayerBehaviour>();
    // More power-ups than there are marks.
    panel.UpdatePlayerDetails("ABCDEFGHIJKLM", nullptr, nullptr, 6, 1);
    // This first reset comes before any ball and completes no over: three balls later the display
    // reads 0.3.
    panel.ResetAfterEachOver();
    EXPECT_EQ(Shown("Marks"), 5);
    // The panel must remember all six power-ups though it has five marks: 6 - 3 leaves 3 shown,
    // where counting from the marks would leave 2. The runs add up to 3 * 12 = 36.
    for (int ball = 0; ball < 3; ++ball) panel.UpdatePlayerScore(12, false, true, true);
    RunFor(1);
    EXPECT_EQ(Shown("Marks"), 3);
    for (const char* shown : {"ABCDEFGHIJKL...", "36", "OVER:0.3/1"})
        EXPECT_TRUE(Shows(shown)) << shown;

    // Five more uses with three left must stop at none, and negative runs are taken off: 36 - 5 =
    // 31.
    for (int ball = 0; ball < 5; ++ball) panel.UpdatePlayerScore(-1, false, true, true);
    EXPECT_EQ(Shown("Marks"), 0);
    EXPECT_EQ(panel.GetPlayerScore(), 31);
    // The match was set to one over, so the reset after it leads into the super over.
    panel.ResetAfterEachOver();
    EXPECT_TRUE(Shows("SUPER OVER"));
}

TEST_F(DisplayTest, TheSignalLosesBarsAsThePingGrows) {
    Build(R"(<Node name="Hud"><Canvas/><Node prefab="Online/Signal"/></Node>)");
    // The pairs stand on both sides of each limit. 100 still belongs to the better band, whereas
    // 250 and 400 already belong to the worse one.
    for (const auto [ping, bars] :
         std::map<int, int>{{100, 5}, {101, 4}, {249, 4}, {250, 3}, {399, 3}, {400, 2}}) {
        The<ConnectionIndicator>()->ShowPing(ping);
        EXPECT_EQ(Shown("Bars"), bars) << ping;
    }
}

}  // namespace
}  // namespace game

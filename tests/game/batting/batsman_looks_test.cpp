// The striker's looks in the real match scene.

#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"
#include "game/foundation/config/game_data.h"
#include "support/match_test.h"

namespace game {
namespace {

using BatsmanLooksTest = MatchTest;

TEST_F(BatsmanLooksTest, TheBlobShadowFollowsTheHipsOnTheSideOfHisHand) {
    EnterMatch();
    // An id of 0 means that the striker has not been given a player yet, so there is no real
    // profile to change.
    ASSERT_TRUE(RunUntil([] { return BattingController::instance->striker->id != 0; }));
    Batsman& striker = *BattingController::instance->striker;
    const Ref<Node> blob = striker.node->FindDescendant("BlobShadow");
    ASSERT_TRUE(blob);

    // Hand and shadow side are separate columns because they do not move together: "left" puts the
    // shadow at +1.5 while isLeftHand stays false.
    const struct {
        const char* style;
        bool mirrored;
        float side;
    } cases[] = {{"Right", false, -1.5f},
                 {"left", false, 1.5f},
                 {"Left", true, 1.5f},
                 {"LEFT", true, 1.5f},
                 {"right", false, -1.5f}};
    for (const auto& [style, mirrored, side] : cases) {
        // Starts from his present profile, so that the batting style is the one thing that
        // changes.
        MatchPlayer profile = striker.GetProfile();
        profile.battingStyle = style;
        striker.SetProfile(profile);
        EXPECT_EQ(striker.isLeftHand, mirrored) << style;
        EXPECT_EQ(striker.offset_Shadow.x, side) << style;
    }

    // Without real shadows the blot shows, under the hips and beside them by the offset.
    GameData::realTimeShadowEnabled = false;
    // A change of the flag is applied by this call, so it has to follow the assignment; the frames
    // after it let the blot take its place before it is measured.
    striker.DecideOnFakeShadow();
    Step(2);
    ASSERT_TRUE(blob->ActiveInHierarchy());
    const Vec3 hips = blob->Parent()->Position();
    EXPECT_NEAR(blob->Position().x, hips.x + striker.offset_Shadow.x, 1e-3f);
    EXPECT_NEAR(blob->Position().z, hips.z, 1e-3f);
    EXPECT_LT(blob->Position().y, 0.5f);

    GameData::realTimeShadowEnabled = true;
    striker.DecideOnFakeShadow();
    EXPECT_FALSE(blob->ActiveSelf());
}

}  // namespace
}  // namespace game

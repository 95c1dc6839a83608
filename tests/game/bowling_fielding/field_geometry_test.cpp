/*
 * Checks the geometry of a fielding side: how gaps between fielders are found, ranked and
 * mirrored, where named positions lie for either hand, and how catch types match clip names. Plain
 * angles become positions, GetFielderAngles and FindFieldingGapAngles turn them into a map of gaps
 * by side, and that map is fed to FlipFieldingGapAngles.
 */
#include <gtest/gtest.h>

#include "game/bowling_fielding/field_setting/fielding_gaps.h"
#include "game/bowling_fielding/fielding/fielding_enums.h"
#include "game/bowling_fielding/fielding/single_fielding_profile_controller.h"
#include "support/world_test.h"

namespace game {
namespace {

class FieldGeometry : public WorldTest {
protected:
    static std::vector<Ref<Node>> At(std::initializer_list<float> angles) {
        std::vector<Ref<Node>> locations;
        for (const float angle : angles) {
            locations.push_back(Node::Create("Fielder"));
            locations.back()->SetPosition(math::Euler(0, angle, 0) * kForward * 300.0f);
        }
        return locations;
    }

    static void ExpectGap(const FieldingGapAngle& gap, int rank, float angle, float wide,
                          float sectorFrom) {
        // Angle and width come out of float trigonometry and get a tolerance; the sector start is
        // expected to be exactly a bound of the sector, or 0.
        EXPECT_EQ(gap.rank, rank);
        EXPECT_NEAR(gap.gapAngle, angle, 0.05f);
        EXPECT_NEAR(gap.wide, wide, 0.05f);
        EXPECT_EQ(gap.fromAngle, sectorFrom);
    }

    const FieldingGaps field{{}, {{20, 150}, {150, 330}}};
};

TEST_F(FieldGeometry, GapsAreRankedOnEachSideAndMirroredForALeftHander) {
    const auto fielders = At({300, 10, 100});
    // Going round by angle, the fielders stand at 10, 100 and 300, so the gaps are 10 to 100
    // (middle 55, width 90), 100 to 300 (200, 200) and 300 to 10 across zero (335, 70). 335 lies
    // in neither sector: it counts as Left with a sector start of 0.
    const SideGapMap gaps = field.FindFieldingGapAngles(field.GetFielderAngles(fielders));
    ASSERT_EQ(gaps.at(GapSide::Left).size(), 2u);
    ExpectGap(gaps.at(GapSide::Left)[0], 1, 200, 200, 150);
    ExpectGap(gaps.at(GapSide::Left)[1], 2, 335, 70, 0);
    ExpectGap(gaps.at(GapSide::Right).at(0), 1, 55, 90, 20);

    // A mirrored gap lies at 360 minus its angle and changes sides: 200 becomes 160, 335 becomes
    // 25 and 55 becomes 305. The sector start follows the new angle, so the gap at 25 has 20 where
    // it had 0.
    const SideGapMap mirror = field.FlipFieldingGapAngles(gaps);
    ExpectGap(mirror.at(GapSide::Right).at(0), 1, 160, 200, 150);
    ExpectGap(mirror.at(GapSide::Right).at(1), 2, 25, 70, 20);
    ExpectGap(mirror.at(GapSide::Left).at(0), 1, 305, 90, 150);
    EXPECT_EQ(mirror.at(GapSide::Left)[0].fielder1, fielders[2]);
}

TEST_F(FieldGeometry, AFieldThatIsTooThinOrHasTwoInLineIsRefused) {
    EXPECT_ANY_THROW(field.GetFielderAngles(At({40, 40})));
    EXPECT_ANY_THROW(
        field.FlipFieldingGapAngles(field.FindFieldingGapAngles(field.GetFielderAngles(At({40})))));
    // Two fielders are enough: 90 round to 0 leaves one left-hand gap, with its middle at 225.
    EXPECT_EQ(field.FindFieldingAngles(At({0, 90})).at(GapSide::Left).size(), 1u);
}

TEST_F(FieldGeometry, PositionsAreMirroredForALeftHander) {
    EXPECT_EQ(SingleFieldingProfileController::PointOf(FieldingPositions::Point, true),
              Vec3(334, 0, 40));
    EXPECT_EQ(SingleFieldingProfileController::PointOf(FieldingPositions::DeepBackwardPoint, false),
              Vec3(-580, 0, 284));
    EXPECT_EQ(SingleFieldingProfileController::PointOf(FieldingPositions{99}, false), Vec3());
}

TEST_F(FieldGeometry, EveryCardsCatchHasTheClipOfItsNameInEitherSpelling) {
    for (const CatchType type : enums::Values<CatchType>()) {
        if (type < CatchType::InfieldDiveCatch || type == CatchType::FuserBoundaryCatches) continue;
        EXPECT_EQ(CatchTypeOfId(enums::Name(AnimationOf(type))), type);
    }
    EXPECT_TRUE(IsSameCatchId("FuserOutFieldPembryCatch", "FusorOutFieldPembryCatch"));
    // Two ids that name no catch must not match each other merely because both lookups fail.
    EXPECT_FALSE(IsSameCatchId("Unknown", "AlsoUnknown"));
}

}  // namespace
}  // namespace game

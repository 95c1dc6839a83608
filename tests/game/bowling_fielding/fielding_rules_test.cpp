/*
 * Pins down four separate rules: the hand that grips the ball in a given clip, what each game mode
 * carries and reports, the heading shown before an over, and the radar's limits on out-fielders.
 * The first three are tables of inputs and expected results for static functions, so they need no
 * scene. The last builds a small world from XML, lets the controller finish an over and reads the
 * limits that have reached the radar.
 */
#include <gtest/gtest.h>

#include "game/batting/batsman/batsman.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/bowling_fielding/field_setting/fielding_profile.h"
#include "game/bowling_fielding/field_setting/fielding_profile_selector.h"
#include "game/bowling_fielding/fielding/ball_grip.h"
#include "game/bowling_fielding/fielding/fielding_manager.h"
#include "game/bowling_fielding/selection/bowler_selector.h"
#include "support/world_test.h"

namespace game {
namespace {

TEST(BallGrip, FirstPlacementThenTheClipsOwnGrip) {
    using enum FielderAnimation;
    using enum BallGrip::Kind;
    // The two flags can overrule the clip: Catch_UpperHand is Left with both false, but Right as
    // soon as either one is true. The clips that catch and celebrate are Right even with both
    // false, so the flags alone do not settle the hand.
    const struct {
        FielderAnimation clip;
        bool onBowler, pitched;
        BallGrip::Kind grip;
    } cases[] = {{Catch_UpperHand, false, false, Left},
                 {Catch_LowerHand, false, false, Left},
                 {Catch_UpperHand, false, true, Right},
                 {Catch_UpperHand, true, false, Right},
                 {Catch_And_Celebrate, false, false, Right},
                 {Catch_And_Celebrate2, false, false, Right},
                 {Catch_And_Celebrate3, false, false, Right},
                 {Pick_One_Hand_L, false, true, Left},
                 {FielderCelebration7, false, false, Right},
                 {InfieldDiveCatch, false, false, Right},
                 {InfieldRunningCatch, false, false, LeftRunning},
                 {InfieldLeftCatch, false, false, Right},
                 {FruityDive, false, false, Right},
                 {AerialAssault, false, true, Left},
                 {FlyingSquirrelFinesse, false, false, Right},
                 {BarrelRollStop, false, false, Left},
                 {KneelingSlider, false, false, Right},
                 {Pick_Moving, false, true, Right}};
    for (const auto& [clip, onBowler, pitched, grip] : cases)
        EXPECT_EQ(BallGrip::For(clip, onBowler, pitched).kind, grip) << enums::Name(clip);

    // Each kind has an offset of its own. LeftRunning shares the hand of Left but not its place: z
    // is 0.011 against -0.0085.
    EXPECT_EQ(BallGrip{Left}.Offset(), Vec3(-0.0099f, -0.08f, -0.0085f));
    EXPECT_EQ(BallGrip{LeftRunning}.Offset(), Vec3(-0.009f, -0.073f, 0.011f));
    EXPECT_EQ(BallGrip{Right}.Offset(), Vec3(-0.001f, 0.057f, 0.011f));
    EXPECT_FALSE(BallGrip{Right}.InLeftHand());
    // LeftRunning counts as a left-hand grip too, so code that picks the hand has to ask
    // InLeftHand and not compare the kind with Left.
    EXPECT_TRUE(BallGrip{LeftRunning}.InLeftHand());
}

TEST(ModeRules, TheTeamBatBelongsToThreeModesAndEveryResultPageCountsTheBalls) {
    using enum GameMode;
    for (const GameMode mode : {None, VRD, NonVrd, OneVsOne, PracticeMode, PlayStore, WorldCup}) {
        // The bat and the statistics are independent: NonVrd and PracticeMode carry no team bat,
        // yet both are expected to report fielding statistics.
        const bool cardMode = mode == VRD || mode == PlayStore || mode == OneVsOne;
        EXPECT_EQ(Batsman::CarriesTeamBat(mode), cardMode) << enums::Name(mode);
        // The world cup keeps a score card of its own.
        EXPECT_EQ(FieldingManager::ReportsFieldingStats(mode), mode != None && mode != WorldCup)
            << enums::Name(mode);
    }
}

TEST(BowlerSelectionHeading, SaysSuperOverOnlyForItOrTheFinalOver) {
    // The overs bowled are judged first: with 0 overs the match is beginning, even when superOver
    // is set. After that either the flag or the label "FINAL OVER" announces the super over. The
    // label "SUPER OVER" without the flag does not, so {3, false, "SUPER OVER"} still reads
    // "GETTING READY:".
    const struct {
        int overs;
        bool superOver;
        const char* label;
        std::string_view heading;
    } cases[] = {{0, false, "OVER:0.0/3", "MATCH BEGINS IN:"},
                 {0, true, "SUPER OVER", "MATCH BEGINS IN:"},
                 {1, false, "OVER:1.0/3", "GETTING READY:"},
                 {3, false, "OVER:3.0/3", "GETTING READY:"},
                 {3, false, "SUPER OVER", "GETTING READY:"},
                 {2, false, "FINAL OVER", "SUPER OVER BEGINS IN:"},
                 {3, true, "OVER:3.0/3", "SUPER OVER BEGINS IN:"}};
    // The label is printed on failure because it tells more about a row than the heading, which
    // several rows share.
    for (const auto& [overs, superOver, label, heading] : cases)
        EXPECT_EQ(BowlerSelector::OverStartMessage(overs, superOver, label), heading) << label;
}

using RadarBounds = WorldTest;

// The user's own field may have as few out-fielders as the fewest that a field of the over has:
// a field without any makes that none, whatever the order of the fields.
TEST_F(RadarBounds, TheFewestOutFieldersOfTheOversFieldsIsTheRadarsMinimum) {
    Build(R"xml(
      <Node name="Side">
        <FielderController fielders="" battingController="none" stumpController="none"
                           newKeeper="none" bpThrow="none" bpThrowpitch="none" catchMiss="none"
                           matchManager="none" cameraManager="none" manualFieldingProfile="none"
                           fieldingProfileSelector="@Radar" FiedlingPosMarkers="none"
                           autoFieldingProfiles="@Profiles/*">
          <fieldingProfileProperties><Row oversType="Overs_5" startingOver="0" maxOutFieldCount="5"/></fieldingProfileProperties>
        </FielderController>
        <Node name="Radar">
          <FieldingProfileSelector openSelectorButton="none" leftButton="none" rightButton="none"
                                   content="none" manualFieldingProfile="none" fielderController="none"
                                   fieldingProfileCamera="none"/>
        </Node>
        <Node name="Spots"><Repeat count="4"><Node name="Spot$n"/></Repeat></Node>
        <Node name="Profiles">
          <Node name="Three"><FieldingProfile bowlingTypes="RightArmFast" outFieldLocations="@Spots/Spot1, @Spots/Spot2, @Spots/Spot3"/></Node>
          <Node name="None"><FieldingProfile bowlingTypes="RightArmFast"/></Node>
          <Node name="Four"><FieldingProfile bowlingTypes="RightArmFast" outFieldLocations="@Spots/*"/></Node>
        </Node>
      </Node>)xml");
    // The bowling type is that of all three profiles, and the overs type and over number fit the
    // single property row, so every field is a candidate for this over.
    FindByType<FielderController>()->OverComplete(BowlingType::RightArmFast, MatchOvers::Overs_5,
                                                  0);
    const auto radar = FindByType<FieldingProfileSelector>();
    EXPECT_EQ(radar->MinOutFields(), 0);
    // The row would allow 5 out-fielders, but the largest field has 4, and that smaller number is
    // the radar's maximum.
    EXPECT_EQ(radar->MaxOutFields(), 4);
}

}  // namespace
}  // namespace game

/*
 * Checks what playback does to a figure's nodes and fields, first with tracks written in XML, then
 * with clips built from model data. Run builds the figure and gives its animator a controller; a
 * test then plays or samples a state, lets time pass and compares the result. SkeletonTest runs an
 * empty controller before it adds its clips, since Add needs the animator that Run finds. The
 * expected values follow from the keys and the seconds run.
 */
#include "animation_test.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/model_clips.h"

namespace engine {
namespace {

using testing::ElementsAre;

MATCHER_P(IsNear, point, "") {
    *result_listener << fmt::format("({} {} {})", arg.x, arg.y, arg.z);
    return math::Distance(arg, point) < 0.01f;
}

using TrackTest = AnimationTest;

TEST_F(TrackTest, ChangesPosesFlagsAndFieldsThenLetsGo) {
    Run(R"xml(
        <Animator start="Show"><State name="Show">
          <Track node="Root/Hand" property="position.y" keys="0: 0; 1: 8 InQuad"/>
          <Track property="rotation" keys="0: 0 0 0; 1: 0 540 0"/>
          <Track node="Root" property="active" keys="0: true; 0.75: false"/>
          <Track property="Puppet.level" keys="0: 2; 1: 4"/>
          <Track property="Puppet.tint" keys="0: #FF0000; 1: #0000FF"/>
          <Track property="Puppet.caption" keys="0: Get set; 0.75: Go"/>
        </State></Animator>)xml");
    RunFor(0.5f);
    // Half-way through, InQuad has covered 0.5 * 0.5 = 0.25 of the way, so y is 2 out of 8.
    EXPECT_EQ(hand->LocalPosition(), Vec3(1, 2, 0));
    // Angles are blended as plain numbers: half of 540 is 270 degrees, which faces left. As a
    // shortest turn, 540 would count as 180, and half of that would face right.
    EXPECT_THAT(figure->Forward(), IsNear(-kRight));
    EXPECT_TRUE(hand->ActiveInHierarchy());
    EXPECT_EQ(puppet->level, 3);
    EXPECT_GT(puppet->levelsSet, 0);
    EXPECT_EQ(puppet->tint, (Color{0.5f, 0, 0.5f, 1}));
    EXPECT_EQ(puppet->caption, "Get set");

    RunFor(0.5f);
    EXPECT_FALSE(hand->ActiveInHierarchy());
    EXPECT_EQ(puppet->caption, "Go");
    EXPECT_EQ(puppet->level, 4);
    // The state ended at its last key, so its track must no longer overwrite the field.
    puppet->level = 9;
    Step();
    EXPECT_EQ(puppet->level, 9);
}

TEST_F(TrackTest, ASmoothTrackPassesItsKeysWithoutACorner) {
    Run(R"xml(
        <Animator><State name="Arc">
          <Track property="position" keys="0: 0 0 0; 1: 10 10 0; 2: 20 0 0" smooth="true"/>
        </State></Animator>)xml");
    for (const float offset : {-0.01f, 0.0f, 0.01f}) {
        animator->Sample("Arc", 1 + offset);
        // The slope at the middle key is taken from its neighbours: (20 - 0) / 2 = 10 a second for
        // x and 0 for y. Straight lines would give y = 9.9 on either side, outside the tolerance.
        EXPECT_THAT(figure->Position(), IsNear(Vec3(10 + 10 * offset, 10, 0)));
    }
    EXPECT_EQ(animator->CurrentState(), "");
}

TEST_F(TrackTest, ATrackThatFitsNothingIsReportedOnce) {
    Run(R"xml(
        <Animator start="A"><State name="A">
          <Track node="Foot" property="scale" keys="0: 1; 1: 2"/>
          <Track property="Puppet.levle" keys="0: 1"/>
          <Track property="position" keys="0: up"/>
          <Track property="scale" keys="0: 3"/>
        </State></Animator>)xml");
    Step(3);
    // One error each for the missing node, the misspelt field and the unreadable key, however many
    // steps are run. The fourth track still applies.
    EXPECT_EQ(TakeErrors(), 3);
    EXPECT_EQ(figure->LocalScale(), Vec3(3));
}

TEST_F(TrackTest, ATimelineCuesItsCastEachTimeItIsShown) {
    Run(R"xml(
        <Animator start="Intro"><State name="Intro" length="1">
          <Event time="0.5" target="Root/Hand" method="Note" argument="walk"/>
        </State></Animator>)xml");
    animator->onFinished.Add([&](const std::string& state) { hand->Get<Puppet>()->Note(state); });
    RunFor(2);
    figure->SetActive(false);
    figure->SetActive(true);
    RunFor(0.75f);
    // Stopped at 0.75 s, the second showing is past its event but short of its end, so "Intro" is
    // not noted again.
    animator.As<ClipPlayer>()->Stop();
    RunFor(1);
    EXPECT_THAT(hand->Get<Puppet>()->notes, ElementsAre("walk", "Intro", "walk"));
}

class SkeletonTest : public AnimationTest {
protected:
    // Indices into the node list in Add, so they depend on its order.
    static constexpr int kRoot = 0, kHand = 1;

    SkeletonTest() {
        using enum ModelFile::Property;
        Run("<Animator/>");
        const float half = std::sqrt(0.5f);
        // The second key is a quarter turn, written the long way round.
        Add({"Turn", 1, {{kRoot, Rotation, {0, 1}, {{0, 0, 0, 1}, {0, -half, 0, -half}}}}});
        Add({"Reach", 1, {{kHand, Position, {0, 1}, {{1, 0, 0, 0}, {1, 8, 0, 0}}}}});
        Add({"Walk",
             1,
             {{kRoot, Position, {0, 1}, {{0, 0, 0, 0}, {0, 0, 10, 0}}},
              {kHand, Position, {0, 1}, {{1, 0, 0, 0}, {5, 0, 0, 0}}}},
             json::Parse(R"({"loop": true, "rootMotion": "Root",
                             "events": [{"time": 0.5, "method": "Note", "argument": "step"}]})")});
    }

    void Add(const ModelFile::Clip& clip) {
        const ModelFile file{
            .nodes = {{.name = "Root"}, {.name = "Hand", .parent = kRoot, .position = kRight}}};
        animator.As<ClipPlayer>()->AddClip(ClipFromModel(file, clip));
    }
};

TEST_F(SkeletonTest, BonesTurnTheShortWayAndRestWhenLeftOut) {
    animator->Play("Turn");
    RunFor(0.5f);
    // The two keys have a negative dot product, so one must be negated before blending. Otherwise
    // the bone would be at -135 degrees here, not 45.
    EXPECT_THAT(animator->Bone("Hand")->Position(), IsNear(math::Euler(0, 45, 0) * kRight));
    animator->Play("Reach");
    RunFor(0.5f);
    // Reach has no track for Root. Had Root kept its turn, the hand would not be at x = 1.
    EXPECT_THAT(hand->Position(), IsNear(Vec3(1, 4, 0)));
}

TEST_F(SkeletonTest, AFadeBlendsFromTheStateThatPlaysOnAndSurvivesInterruption) {
    animator->Play("Reach");
    RunFor(0.25f);
    animator->CrossFade("Turn", 1);
    RunFor(0.5f);
    EXPECT_TRUE(animator->IsInTransition());
    // Reach plays on beneath the fade and is at 0.75 s, y = 6. Turn leaves the hand at rest, y =
    // 0, and half of each makes 3.
    EXPECT_THAT(hand->LocalPosition(), IsNear(Vec3(1, 3, 0)));

    const Vec3 before = hand->Position();
    animator->CrossFade("Reach", 1);
    Step();
    EXPECT_LT(math::Distance(hand->Position(), before), 0.1f);
    RunFor(1);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_THAT(hand->Position(), IsNear(Vec3(1, 8, 0)));
}

TEST_F(SkeletonTest, RootMotionMovesTheNodeInPlaceOfTheBone) {
    figure->SetEulerAngles({0, 90, 0});
    animator->Play("Walk");
    RunFor(0.5f);
    EXPECT_THAT(figure->Position(), IsNear(Vec3()));
    EXPECT_THAT(NodeAt("Root")->Position(), IsNear(Vec3(5, 0, 0)));

    animator->applyRootMotion = true;
    RunFor(2.25f);
    // Motion counts from the moment it is switched on: 2.25 s at 10 a second, along the figure's
    // forward, which is +x. The wraps of the loop must not pull the figure back.
    EXPECT_THAT(figure->Position(), IsNear(Vec3(22.5f, 0, 0)));
    EXPECT_THAT(NodeAt("Root")->LocalPosition(), IsNear(Vec3()));
    EXPECT_THAT(puppet->notes, ElementsAre("step", "step", "step"));
}

TEST_F(SkeletonTest, MatchingBringsTheBoneToThePointOnTheWeightedAxes) {
    animator->applyRootMotion = true;
    animator->Play("Walk");
    RunFor(1);
    // The window is 0.25 to 0.75 of the current pass. At its end the clip holds the hand 4 to the
    // right of the figure, so x must gain 20 - 4 = 16, with 8 of it by the middle. Left alone, z
    // would reach 17.5; weight 0.5 brings it half-way to 27.5, which is 22.5. With weight 0, y
    // stays put.
    animator->MatchTarget({20, 50, 27.5f}, "Hand", {1, 0, 0.5f}, 0.25f, 0.75f);
    RunFor(0.25f);
    EXPECT_THAT(figure->Position(), IsNear(Vec3(0, 0, 12.5f)));
    RunFor(0.25f);
    EXPECT_NEAR(figure->Position().x, 8, 0.01f);
    RunFor(0.25f);
    EXPECT_THAT(hand->Position(), IsNear(Vec3(20, 0, 22.5f)));
    EXPECT_FALSE(animator->IsMatchingTarget());
}

TEST_F(SkeletonTest, ACloneGoesOnWithItsOwnBones) {
    animator->Play("Reach");
    RunFor(0.25f);
    const Ref<Node> clone = Instantiate(figure);
    animator->speed = 0;
    RunFor(0.25f);
    EXPECT_THAT(hand->Position(), IsNear(Vec3(1, 2, 0)));
    EXPECT_THAT(clone->FindDescendant("Hand")->Position(), IsNear(Vec3(1, 4, 0)));
}

}  // namespace
}  // namespace engine

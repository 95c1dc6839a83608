/*
 * Reads the animation recipes once, bakes them by name and measures the frames, events and mark
 * that come out. Clips() holds the shared book, and Bake() passes that book along with the recipe,
 * since a recipe can inherit from others in it. Where key poses or events alone are in question,
 * KeyPoses takes them from the recipe without a bake. The two RecipeBook tests read short texts of
 * their own and don't depend on the content folder.
 */
#include "content_builder/clips/baked_clip.h"
#include "content_builder/clips/pose_solver.h"
#include "content_builder/figures/figure_parts.h"
#include "support/tests_folder.h"

namespace builder {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// The joint test goes through these kinds and no others, so clips of a kind that isn't listed here
// go unmeasured.
constexpr std::array kKinds{"general", "batting", "bowling", "fielding", "keeping", "umpiring"};

// The book is read on the first call and then shared by the tests, which is why it is handed out
// as const.
const RecipeBook& Clips() {
    static const RecipeBook book = ReadRecipeBook(TestsFolder() / "../content/animation", ".clip");
    return book;
}

BakedClip Bake(std::string_view name) {
    return BakeClip(Clips().Find(name), Clips());
}

// The offset is given in the hand's own space, and the bone's entry in the pose carries it into
// the space that the bat is measured in.
glm::vec3 Palm(const Pose& pose, Side side) {
    return pose[OnSide(bone::LeftHand, side)] * PalmOffset(side);
}

TEST(RecipeBook, ChildrenInheritLinesAndOverrideVariables) {
    RecipeBook book;
    // The clip's a=4 replaces the group's 2 while b=-3 is inherited, so $a*$b+1 is 4*-3+1 = -11
    // and 5-$b is 5+3 = 8. With the group's own a, the first would be -5.
    book.Read(
        "group Base a=2 b=-3 loop\n  at $a*$b+1 5-$b // remark\n"
        "clip \"Two words\" : Base a=4\n  more\n",
        "x.clip");
    const Recipe& clip = book.Find("Two words");
    std::vector<RecipeLine> lines = clip.Lines();
    // The inherited line comes before the clip's own. The test stops here on a wrong count,
    // because lines[0] is read next.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Word(), "at");
    EXPECT_EQ(lines[0].Numbers(), (std::vector<float>{-11, 8}));
    EXPECT_TRUE(clip.flags.contains("loop"));
}

TEST(RecipeBook, MistakesNameTheirLine) {
    // Each text has its mistake on the second line: a repeated name, an unknown parent, an unknown
    // variable, an unknown joint, and too many numbers.
    for (const char* text :
         {"clip A\nclip A", "clip A\nclip B : Missing", "clip A\n  0 hips $nothing",
          "clip A\n  0 tail 1", "clip A\n  0 hips 1 2 3 4"}) {
        // Reading and baking are both inside the lambda, so a mistake may come to light in either
        // step as long as the error names the line.
        const auto bake = [text] {
            RecipeBook book;
            book.Read(text, "x.clip");
            BakeClip(book.Find("A"), book);
        };
        EXPECT_THAT(bake, ThrowsMessage<std::runtime_error>(HasSubstr("x.clip:2"))) << text;
    }
}

TEST(Clips, EveryStrokeMeetsTheBallWithBothHandsOnTheHandle) {
    int strokes = 0;
    for (const Recipe* recipe : Clips().OfKind("batting")) {
        const KeyPoses keys(*recipe, Clips());
        // Batting clips without a contact point aren't strokes. They are left out of the count
        // that is checked at the end.
        if (!keys.contact) continue;
        SCOPED_TRACE(recipe->name);
        ++strokes;
        const BakedClip clip = Bake(recipe->name);
        EXPECT_LT(glm::distance(clip.MarkPoint(), *keys.contact), 0.3f);
        ASSERT_EQ(clip.events.size(), 1u);
        EXPECT_EQ(clip.events[0].argument, clip.name);
        // The times are compared exactly: the event has to fall on the mark itself, not just on a
        // frame near it.
        EXPECT_EQ(clip.events[0].time, clip.mark->time);
        float worst = 0;
        for (size_t frame = 0; frame < clip.times.size(); ++frame) {
            const Pose& pose = clip.poses[frame];
            // The right hand may leave the handle during a stroke, so frames in which its hold is
            // less than full don't count.
            if (keys.At(clip.times[frame]).ArmOn(Side::Right).hold < 1) continue;
            worst = std::max(worst, glm::distance(Palm(pose, Side::Right),
                                                  pose[bone::Bat] * HandleGrip(Side::Right)));
        }
        EXPECT_LT(worst, 0.4f);
    }
    // Guards against a loop that passes because it skipped everything: at least 93 strokes must
    // have a contact point.
    EXPECT_GE(strokes, 53 + 40);
}

TEST(Clips, CatchesAreTakenWhenAndWhereTheBallIsSent) {
    // Clip name, time of the first event, and the point where the clip's mark must be, give or
    // take 0.6.
    const std::tuple<const char*, float, glm::vec3> kCatches[] = {
        {"Catch_UpperHand", 0.5f, {0, 15, 0}},
        {"CatchAndCelebrate2", 1.0f, {0, 2, 50}},
        {"CatchWithCelebration", 0.75f, {-10, 7, 30}},
        {"RunLeftDiveCatch2", 1.05f, {-3, 1, 70}},
        {"InfieldDiveCatch", 1.15f, {16, 21, 9}},
        {"InfieldRunningCatch", 1.05f, {1, 3, 68}},
        {"InfieldLeftCatch", 1.15f, {-25, 10, -5}},
        {"Birdcatcher", 0.75f, {0, 25.8f, -10}},
        {"SoaringSpear", 0.75f, {0, 2, 25}},
        {"FruityDive", 0.6f, {25, 2, 0}},
        {"AerialAssault", 0.75f, {-20, 20, -8}},
        {"FlyingSquirrelFinesse", 0.7f, {25, 7, -6}},
        {"SideflipParade", 0.85f, {-23, 15, -7}},
        {"SupermanSnag", 0.9f, {-7, 25, -5}},
        {"ShutoutSilencer", 1.0f, {15, 24, -5}},
        {"RocketSlider", 1.5f, {-5, 0.5f, 88}},
        {"BarrelRollStop", 0.6f, {11, 24, -4}},
        {"FusorOutFieldPembryCatch", 0.6f, {-10, 0.5f, 50}},
        {"KneelingSlider", 1.1f, {-1, 4, 45}},
    };
    for (const auto& [name, time, point] : kCatches) {
        const BakedClip clip = Bake(name);
        // The catch must be the first event of the clip; others, such as the end of a celebration,
        // may follow it.
        EXPECT_EQ(clip.events.front().method, "AssignBallToFieldersHand") << name;
        EXPECT_FLOAT_EQ(clip.events.front().time, time) << name;
        EXPECT_LT(glm::distance(clip.MarkPoint(), point), 0.6f) << name;
    }
}

/// A missing event stalls the match, and a repeated one scores the ball twice.
TEST(Clips, TheEventsThatEndABallComeOnceAndInOrder) {
    // One letter for each method turns a clip's events into a short word, so a single comparison
    // finds a missing, repeated or misplaced event. Methods that aren't in this map are passed
    // over.
    const std::map<std::string, char> kLetters{{"AssignBallToFieldersHand", 'H'},
                                               {"OnFielderThrowBall", 'T'},
                                               {"OnFielderInstantCelebrationComplete", 'W'},
                                               {"CatchDrop", 'D'},
                                               {"GoForBallAfterCatchDrop", 'G'},
                                               {"OnBowlerCatched", 'C'},
                                               {"OnBowlerCelebrated", 'B'}};
    // Keyed by the expected word. CatchAndCelebrate2 gives HDGW: in the hand, dropped, gone after,
    // celebration complete. The empty key lists clips that must have none of these events.
    const std::map<std::string, std::vector<const char*>> kExpected{
        {"",
         {"idle", "RunCycle", "RunToStop", "ReadyToPick", "Catch_Jump", "Catch_Dive", "BowledLeap",
          "BowledPunches"}},
        {"H",
         {"Catch_UpperHand", "Pick_BallComing_1", "Pick_BallComing_2", "Pick_Idle_Ball",
          "kp_pick_ball"}},
        {"T", {"Throw"}},
        {"HT",
         {"PickMoving", "Take 001", "SideRunAndPick", "SideRunAndPick_L", "OneHandPick",
          "OneHandPickL"}},
        {"W", {"FielderCelebration", "FielderCelebration3", "FielderCelebration7"}},
        {"HW",
         {"CatchWithCelebration", "InfieldRunningCatch", "Birdcatcher", "RocketSlider",
          "BoundaryLeap"}},
        {"HDGW", {"CatchAndCelebrate2"}},
        {"C", {"ReceiveBall"}},
        {"B", {"BowlerCelebrate"}},
    };
    for (const auto& [expected, names] : kExpected) {
        for (const char* name : names) {
            std::string letters;
            // The loop keeps the temporary KeyPoses alive because events is a data member. An
            // accessor returning a reference would leave it dangling before C++23.
            for (const ClipEvent& event : KeyPoses(Clips().Find(name), Clips()).events) {
                if (kLetters.contains(event.method)) letters += kLetters.at(event.method);
            }
            EXPECT_EQ(letters, expected) << name;
        }
    }
}

TEST(Clips, NoJointSinksOrSnapsAndLoopsClose) {
    for (const char* kind : kKinds) {
        for (const Recipe* recipe : Clips().OfKind(kind)) {
            const BakedClip clip = Bake(recipe->name);
            // Each pair holds the extreme value so far and where it was found, so that one failure
            // line names the clip, joint and time.
            std::pair<float, std::string> lowest{1, ""};
            std::pair<float, std::string> sharpest{0, ""};
            // Relies on the order of the bone ids: the joints run from Hips up to Bat, which is
            // left out.
            for (int id = bone::Hips; id < bone::Bat; ++id) {
                const auto at = [&](size_t frame) { return clip.poses[frame][id].position; };
                const auto where = [&](size_t frame) {
                    return fmt::format("{}: {} at {:.2f}", clip.name, Skeleton()[id].name,
                                       clip.times[frame]);
                };
                // The jolt needs a frame on either side, so the first and last are skipped.
                // Writing frame + 1 on the left avoids an unsigned size() - 1, which would wrap
                // round on an empty clip.
                for (size_t frame = 1; frame + 1 < clip.times.size(); ++frame) {
                    // The second difference, which is zero for steady motion however fast.
                    // Positions 1, 3, 5 give 5 - 6 + 1 = 0, while 1, 3, 3 give 3 - 6 + 1 = -2.
                    const float jolt =
                        glm::length(at(frame + 1) - 2.0f * at(frame) + at(frame - 1));
                    if (jolt > sharpest.first) sharpest = {jolt, where(frame)};
                    if (at(frame).y < lowest.first) lowest = {at(frame).y, where(frame)};
                }
                // The last frame of a loop has to repeat the first, or the joint would jump each
                // time the clip starts again.
                if (clip.loops)
                    EXPECT_LT(glm::distance(at(0), at(clip.times.size() - 1)), 0.1f) << where(0);
            }
            EXPECT_GT(lowest.first, -0.3f) << lowest.second;
            // A throwing hand reaches 2.3; an elbow or knee that flips over jumps by more than its
            // bone.
            EXPECT_LT(sharpest.first, 3.5f) << sharpest.second;
            // A clip that loops may carry no events, since they would come round again with each
            // pass.
            EXPECT_TRUE(clip.events.empty() || !clip.loops) << clip.name;
        }
    }
}

TEST(Clips, APlantedFootKeepsPaceWithTheGround) {
    for (const auto& [name, speed] :
         {std::pair("RunCycle", 60.0f), {"WalkCycle", 12.4f}, {"WalkBack", -26.0f}}) {
        const BakedClip clip = Bake(name);
        // Compares frames 0 and 2, so the left foot must be on the ground from the very start of
        // these clips. Dividing by times[2] alone takes the clip to begin at time 0.
        const glm::vec3 moved =
            clip.poses[2][bone::LeftToes].position - clip.poses[0][bone::LeftToes].position;
        // The body stays in place while the foot slides back under it: a run at 60 moves the toes
        // at -60, and walking back at -26 moves them at +26.
        EXPECT_NEAR(moved.z / clip.times[2], -speed, 1.0f) << name;
        EXPECT_NEAR(moved.y, 0, 0.05f) << name;
    }
}

TEST(Clips, ALeftArmerLetsGoAtTheMirrorImage) {
    const glm::vec3 right = Bake("g_bwl_right_arm_fast_left_v1").MarkPoint();
    const BakedClip left = Bake("g_bwl_left_arm_fast_right_v1");
    // Shows that the release is high above the ground, so that two marks left near the origin
    // can't pass as mirror images.
    EXPECT_GT(right.y, 19);
    EXPECT_EQ(left.mark->bone, bone::LeftHand);
    // Mirroring changes the sign of x alone: a release at (3, 20, 5) becomes (-3, 20, 5).
    EXPECT_LT(glm::distance(left.MarkPoint(), right * glm::vec3(-1, 1, 1)), 0.01f);
}

}  // namespace
}  // namespace builder

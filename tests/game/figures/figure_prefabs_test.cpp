/*
 * Plays built figures and measures, in world space, whether their clips bring hands and bat where
 * play needs them. Each test builds its own small scene, puts the animator into a state by
 * sampling or by setting its integer, and then compares node positions or states.
 */
#include "engine/animation/animator.h"
#include "support/world_test.h"

namespace {

using engine::Animator;

/// The built figures and clips, as the engine plays them.
class FigurePrefabs : public WorldTest {
protected:
    static float Gap(std::string_view from, std::string_view to) {
        return glm::distance(NodeAt(from)->Position(), NodeAt(to)->Position());
    }
};

TEST_F(FigurePrefabs, EveryStrokeBringsTheBatToItsGrabPointForALeftHanderToo) {
    Build(R"(<Node prefab="figures/Batsman" position="0 0 88.4" rotation="0 180 0" scale="-1 1 1">
                 <Node prefab="figures/GrabPoints"/>
             </Node>)");
    const auto animator = The<Animator>();
    // Without this floor, a prefab with no grab points would pass with the loop never run.
    ASSERT_GE(NodeAt("GrabPoints")->Children().size(), 93u);
    for (const auto& point : NodeAt("GrabPoints")->Children()) {
        const std::string name = point->name;
        const std::string state = std::isdigit(name.front()) ? "#" + name : name;
        const std::optional<float> hit = animator->EventTime(state, "AnimationClipFrame");
        ASSERT_TRUE(hit) << state;
        // The clip's own event gives the moment of the hit, and the pose is sampled there before
        // the distance is taken.
        animator->Sample(state, *hit);
        EXPECT_LT(Gap("HitPoint", name), 0.3f) << state;
    }
}

TEST_F(FigurePrefabs, EveryFielderAnimationValueHasAStateOfItsOwn) {
    Build(R"(<Node prefab="figures/Fielder" sex="Female"/>)");
    const auto animator = The<Animator>();
    std::set<std::string> states;
    for (int value = 0; value <= 43; ++value) {
        animator->SetInteger("FielderAnimation", value);
        Step();
        EXPECT_GT(animator->Length(animator->CurrentState()), 0.5f) << value;
        // The insert fails on a state seen before, so two values sharing one state are caught.
        EXPECT_TRUE(states.insert(animator->CurrentState()).second) << value;
    }
}

TEST_F(FigurePrefabs, ADiveCarriesTheNodeAlongAndTheHandToTheBall) {
    Build(
        R"(<Node prefab="figures/Fielder" rotation="0 90 0"/><Node name="Ball" position="50 2 0"/>)");
    Step();
    The<Animator>()->SetInteger("FielderAnimation", 17);
    Step(64);
    EXPECT_LT(Gap("RightGrip", "Ball"), 1.0f);
    // A clip that moved just the bones would leave the node far behind the hips.
    EXPECT_LT(Gap("Fielder", "Hips"), 4.0f);
}

}  // namespace

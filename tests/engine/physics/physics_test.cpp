/*
 * Moves one kinematic ball through a small world of triggers and checks what the colliders are
 * told, then casts rays and lets the ball fly freely. The fixture builds the world anew for every
 * test, and Feeler components write down enters and exits. MoveBall() sets a position, runs a
 * Step() in which the physics notices the move, and takes the ball's notes. Notes on the other
 * nodes pile up from the constructor on.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/physics/rigid_body.h"
#include "engine/scene/behaviour.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes "+Name" for each collider that it meets and "-Name" for each that it leaves.
class Feeler : public Behaviour {
public:
    std::vector<std::string> notes;
    std::function<void()> onEnter;

private:
    void OnTriggerEnter(Collider& other) override {
        notes.push_back("+" + other.node->name);
        // Called after the note is stored, so a callback that switches the node off still leaves
        // the meeting on record.
        if (onEnter) onEnter();
    }
    void OnTriggerExit(Collider& other) override { notes.push_back("-" + other.node->name); }

    REFLECT(Feeler);
};

REGISTER(Feeler);

class PhysicsTest : public WorldTest {
protected:
    PhysicsTest() {
        // In world units the Leg's capsule lies along x, 8 long and with a radius of 0.5, as the
        // scale doubles 4 and 0.25. Stumps wants layer 8 alone. The Rope's radius of 700 keeps the
        // ball inside it until a test moves further out.
        Build(R"xml(
            <Node name="Stumps" position="0 0 10"><Feeler/>
              <BoxCollider size="3 8 0.1" center="0 4 0" isTrigger="true" layers="8"/>
            </Node>
            <Node name="Leg" position="0 4 5" rotation="0 0 90" scale="-2 2 2" layer="9">
              <CapsuleCollider radius="0.25" height="4" isTrigger="true"/>
            </Node>
            <Node name="Rope"><Feeler/><SphereCollider radius="700" isTrigger="true"/></Node>
            <Node name="Ball" position="0 4 0" layer="8"><Feeler/>
              <SphereCollider radius="0.5"/><RigidBody isKinematic="true"/>
            </Node>)xml");
        ball = NodeAt("Ball");
        body = ball->Get<RigidBody>();
        // Lets the ball meet the Rope around it and drops that note, so each test starts with an
        // empty list on the ball.
        MoveBall({0, 4, 0});
    }

    /// What the ball felt on the way.
    std::vector<std::string> MoveBall(Vec3 to) {
        ball->SetPosition(to);
        Step();
        return std::exchange(ball->Get<Feeler>()->notes, {});
    }

    Ref<Node> ball;
    Ref<RigidBody> body;
};

TEST_F(PhysicsTest, AFastBallMeetsThinThingsInTheOrderOfItsPath) {
    // Both are entered in the order of the path, the Leg at z 4 and Stumps at 9.45, before either
    // exit is told.
    EXPECT_THAT(MoveBall({0, 4, 15}), ElementsAre("+Leg", "+Stumps", "-Stumps", "-Leg"));
    EXPECT_THAT(NodeAt("Stumps")->Get<Feeler>()->notes, ElementsAre("+Ball", "-Ball"));
}

TEST_F(PhysicsTest, TheSweepIsExactAtEdgesAndTips) {
    // The ball's radius of 0.5 widens each target. Stumps reaches x 1.5, so 1.95 touches and 2.05
    // does not. From its corner (1.5, 8) the line at 1.8, 8.3 is 0.42 away, the one at 1.9, 8.4 is
    // 0.57. The Leg's tip is at x 4 and its side at y 4.5, which 5.05 clears by 0.05.
    const struct {
        Vec2 line;
        std::vector<std::string> met;
    } kCases[] = {{{1.95f, 1}, {"+Stumps", "-Stumps"}},
                  {{2.05f, 1}, {}},
                  {{1.8f, 8.3f}, {"+Stumps", "-Stumps"}},
                  {{1.9f, 8.4f}, {}},
                  {{4.45f, 4}, {"+Leg", "-Leg"}},
                  {{4.55f, 4}, {}},
                  {{3, 5.05f}, {}}};
    for (const auto& [line, met] : kCases) {
        // Puts the ball at the next line's start without a sweep back from z 15; only the second
        // move's notes are compared.
        ball->Get<Collider>()->SkipSweep();
        MoveBall({line, 0});
        EXPECT_EQ(MoveBall({line, 15}), met) << line.x << " " << line.y;
    }
}

TEST_F(PhysicsTest, ATeleportMeetsOnlyWhatIsAtItsEnd) {
    // 100 units in one step count as a jump, unlike the 15 of other tests, so nothing on the way
    // is met. Coming back to z 5 likewise passes over Stumps at z 10.
    EXPECT_THAT(MoveBall({0, 4, 100}), IsEmpty());
    EXPECT_THAT(MoveBall({0, 4, 5}), ElementsAre("+Leg"));
    EXPECT_THAT(MoveBall({0, 4, 5}), IsEmpty());
    EXPECT_THAT(MoveBall({0, 4, 699}), ElementsAre("-Leg"));
    // 702 is beyond the Rope's 700 plus the ball's 0.5; 699 was not.
    EXPECT_THAT(MoveBall({0, 4, 702}), ElementsAre("-Rope"));
}

TEST_F(PhysicsTest, ACarriedBallMeetsOnlyTheLayersThatWantIt) {
    const Ref<Node> glove = Node::Create("Glove");
    ball->SetParent(glove);
    // The Leg asks for no layer and is met on layer 3 too; Stumps asks for layer 8 and is not.
    ball->layer = 3;
    glove->SetPosition({0, 0, 15});
    Step();
    EXPECT_THAT(ball->Get<Feeler>()->notes, ElementsAre("+Leg", "-Leg"));
}

TEST_F(PhysicsTest, SwitchingOffSendsNoExitAndEndsTheStepsMeetings) {
    // The first meeting switches the ball off from inside the callback, so Stumps, further along
    // the path, is not met and no exit follows.
    ball->Get<Feeler>()->onEnter = [&] { ball->SetActive(false); };
    EXPECT_THAT(MoveBall({0, 4, 15}), ElementsAre("+Leg"));

    ball->Get<Feeler>()->onEnter = nullptr;
    ball->SetActive(true);
    EXPECT_THAT(MoveBall({0, 4, 0}), ElementsAre("+Rope"));
    // One enter from the fixture and one from switching on again, with no exit between them.
    EXPECT_THAT(NodeAt("Rope")->Get<Feeler>()->notes, ElementsAre("+Ball", "+Ball"));

    DestroyNow(NodeAt("Rope"));
    EXPECT_THAT(MoveBall({0, 4, 0}), IsEmpty());
}

TEST_F(PhysicsTest, RaysFindTheNearestColliderOnTheirLayers) {
    // The ray starts inside the Rope, which is not reported, and passes beside the ball at x 1.
    // Its direction has length 3, yet distances come out in world units.
    const Ray ray{{1, 4, -100}, {0, 0, 3}};
    const auto hit = physics::Raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->node->name, "Leg");
    EXPECT_NEAR(hit->point.z, 4.5f, 0.01f);
    EXPECT_NEAR(physics::Raycast(ray, 500, LayerMask::Of(0))->distance, 109.95f, 0.01f);
    // The Leg begins 104.5 away, just out of reach.
    EXPECT_FALSE(physics::Raycast(ray, 104));

    const Bounds leg = hit->collider->WorldBounds();
    EXPECT_NEAR(math::Distance(leg.Size(), {8, 1, 1}), 0, 0.01f);
    EXPECT_NEAR(leg.Intersect(ray).value_or(0), 104.5f, 0.01f);
    EXPECT_FALSE(leg.Intersect({ray.origin, -kForward}));
    EXPECT_FALSE(leg.Intersect({{5, 4, 0}, kForward}));
}

TEST_F(PhysicsTest, AThrowFollowsItsParabolaThenBouncesAndComesToRest) {
    int landings = 0;
    body->onLanded.Add([&] { ++landings; });
    body->SetKinematic(false);
    // The upward speed is what the gravity of 98.1 takes away in one second, so the ball is at its
    // top, 4 + 49.05, after one second.
    body->velocity = {100, 98.1f, 0};
    RunFor(1.005f);
    // Nothing slows x, which grows by 100 a second, so it tells how long the body has really
    // moved.
    const float seconds = ball->Position().x / 100;
    EXPECT_NEAR(seconds, 1, 0.02f);
    EXPECT_NEAR(ball->Position().y, 4 + 98.1f * (seconds - seconds * seconds / 2), 0.01f);

    ASSERT_TRUE(RunUntil([&] { return landings == 1; }));
    EXPECT_GT(body->velocity.y, 30);
    ASSERT_TRUE(RunUntil([&] { return body->velocity == Vec3(); }));
    const int bounces = landings;
    RunFor(1);
    EXPECT_EQ(landings, bounces);
    EXPECT_FLOAT_EQ(ball->Position().y, 0.5f);

    // Moving a resting body has to set it falling again: 19.5 units at 98.1 take about 0.63
    // seconds.
    ball->SetPosition({0, 20, 0});
    EXPECT_TRUE(RunUntil([&] { return landings > bounces; }, 1));
}

}  // namespace
}  // namespace engine

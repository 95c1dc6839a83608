/*
 * Flies a lone ball along paths built from markup and checks where it is, when it arrives and how
 * its flight ends. Prepare() builds the ball, a path with the test's waypoints and a mark at z =
 * 84, and must run before ball or path is used. The tests then start a flight with
 * FollowBallPath() or a throw, and advance the world with RunFor() or RunUntil() before they look
 * at the ball.
 */
#include "game/batting/ball/ball.h"

#include "engine/render/line_renderer.h"
#include "game/batting/ball/ball_path.h"
#include "support/world_test.h"

namespace game {
namespace {

constexpr float kRope = 700;

class BallTest : public WorldTest {
protected:
    static std::string Waypoint(std::string_view position, std::string_view rest) {
        return fmt::format(R"(<Node prefab="Match/Paths/Waypoint" position="{}" {}/>)", position,
                           rest);
    }
    /// The ball and a path with those waypoints.
    void Prepare(const std::string& waypoints = Waypoint("0 0 1", "")) {
        Build(fmt::format(R"(<Node prefab="Match/Ball"/><Node prefab="Match/Paths/Strokes"/>
            <Node name="RopeHop" prefab="Match/Paths/Path"><Edit path="Waypoints">{}</Edit></Node>
            <Node name="Mark" position="0 3 84" rotation="0 180 0"><LineRenderer/></Node>)",
                          waypoints));
        Step();
        ball = The<Ball>();
        path = ball->boundaryJumpPath;
    }

    Ref<Ball> ball;
    Ref<BallPath> path;
};

TEST_F(BallTest, TheLastStraightLegEasesToRest) {
    Prepare(Waypoint("0 0 100", R"(time="1" straight="true")"));
    ball->FollowBallPath(path, PlayerType::Batsman, {}, true);
    RunFor(0.5f);
    // Halfway through the time a steady ball would be at 50. Easing out puts it at 100 * (1 - 0.5
    // * 0.5) = 75.
    EXPECT_NEAR(ball->Position().z, 75, 1.1f);
    EXPECT_TRUE(RunUntil([&] { return ball->holded; }, 0.6f));
}

TEST_F(BallTest, AFastLastArcStillEnds) {
    for (const float speed : {1.0f, 2.3f, 3.7f, 6.1f}) {
        if (!ball) Prepare(Waypoint("0 10 900", R"(time="2" air="true")"));
        path->SetConstantSpeed(speed);
        ball->FollowBallPath(path, PlayerType::Batsman, {}, true);
        // The arc lasts 2 s at speed 1, so at 6.1 it takes about 0.33 s and has to end within 0.34
        // s.
        EXPECT_TRUE(RunUntil([&] { return ball->holded; }, 2.1f / speed)) << speed;
    }
}

TEST_F(BallTest, ASwingingDeliveryPitchesOnItsMarkAndComesWhenPredicted) {
    Prepare(Waypoint("0 0 0", R"(time="0.75")") + Waypoint("0 6 130", R"(time="0.5" air="true")"));
    path->swing = true;
    path->swingAmount = 5;
    path->SetWaypoint(0, {-2, 0.5f, 55});
    path->SetConstantSpeed(0.8f);
    ball->FollowBallPath(path, PlayerType::Bowler, {0, 20, -87}, false);
    // The two legs take 0.75 + 0.5 = 1.25 s, which a speed of 0.8 stretches to about 1.56 s.
    EXPECT_NEAR(path->GetLastWaypointTarget()->BallArrivalTimeRemaining(), 1.25f / 0.8f, 1e-3f);

    float seconds = 0;
    const Vec3 passing = ball->GetBallTargetPosition(NodeAt("Mark"), 1000, seconds);
    // The path's swing flag goes down when the ball pitches, which makes it the moment to compare
    // x with the pitching point's -2.
    ASSERT_TRUE(RunUntil([&] { return !path->swing; }, 2));
    EXPECT_NEAR(ball->Position().x, -2, 0.2f);
    ASSERT_TRUE(RunUntil([&] { return ball->Position().z >= 84; }, 2));
    EXPECT_NEAR(Time::Now() - ball->throwTime, seconds, 0.03);
    EXPECT_LT(math::Distance(passing, ball->Position()), 3.5f);

    RunFor(1);
    EXPECT_FALSE(ball->holded) << "a delivery waits for the keeper";
    EXPECT_EQ(ball->groundPitchCount, 0);
}

TEST_F(BallTest, EveryStrokeEndsAsItsTypeSaysInEveryDirection) {
    using enum BallpathType;
    Prepare();
    for (const Ref<BallPath>& stroke : NodeAt("StrokePaths")->GetAllInChildren<BallPath>()) {
        const BallpathType type = stroke->ballPathType;
        // Relies on the order of the enum: types after Sixer are passed over, except Triple.
        if (type > Sixer && type != Triple) continue;
        for (const float yaw : {0.0f, 90.0f, 180.0f}) {
            SCOPED_TRACE(fmt::format("{} at {}", stroke->node->name, yaw));
            stroke->node->SetLocalEulerAngles({0, yaw, 0});
            ball->FollowBallPath(stroke, PlayerType::Batsman, {0, 3, 83}, true);
            const auto isOverRope = [&] { return math::Length(ball->Position()) > kRope; };
            ASSERT_TRUE(RunUntil([&] { return ball->holded || isOverRope(); }, 8));
            EXPECT_EQ(isOverRope(), type == Four || type == Sixer);
            // A six must clear the rope without touching the ground, and the other strokes must
            // bounce at least once.
            EXPECT_EQ(ball->groundPitchCount == 0, type == Sixer);
        }
    }
}

TEST_F(BallTest, BothKindsOfThrowPassTheirDestinationsAndThenBounceFreely) {
    Prepare();
    for (const auto launch : {&Ball::Throw, &Ball::FakeThrow}) {
        // The second pass begins with a ball still loose from the first, so its motion and its
        // bounce count are cleared before the launch.
        ball->Stop();
        ball->SetPosition({0, 20, 0});
        ball->SetDestination({{{0, 10, 60}, 1}, {{30, 10, 90}, 1}});
        ball->Reset();
        ball->groundPitchCount = 0;
        (ball.Get()->*launch)(PlayerType::Bowler);
        // Two legs of a second each: after 2 s the ball is near the second point, at height 10,
        // and has yet to bounce. The further second lets it fall.
        RunFor(2);
        EXPECT_LT(math::Distance(ball->Position(), {30, 10, 90}), 5);
        EXPECT_EQ(ball->groundPitchCount, 0);
        RunFor(1);
        EXPECT_GT(ball->groundPitchCount, 0);
    }
}

TEST_F(BallTest, ARealThrowLandsWherePredicted) {
    Prepare();
    ball->SetPosition({0, 20, 0});
    ball->SetDestination({0, 0, 200}, 2);
    ball->Reset();
    ball->Throw(PlayerType::Fielder);
    Vec3 landing, catching;
    ball->PredictBallLandingPosition(landing, catching, 15);
    EXPECT_NEAR(landing.z, 200, 1);
    // The catching point lies short of the landing by the 15 passed in: 200 - 15 = 185.
    EXPECT_NEAR(catching.z, 185, 2);
}

TEST_F(BallTest, ATraceStopsTheBallOnItsEndPlaneOnce) {
    Prepare(Waypoint("0 3 200", R"(time="1" straight="true")"));
    int calls = 0;
    ball->SetTraceRouteRenderer(NodeAt("Mark")->Get<LineRenderer>());
    ball->SetTraceRouteEndPoint(NodeAt("Mark"), [&] { ++calls; });
    ball->FollowBallPath(path, PlayerType::Bowler, {0, 3, 0}, false);
    ball->EnableTraceRoute(true);
    RunFor(1);
    // The path runs on to z = 200, but the ball is held at the mark's plane, z = 84, and the
    // callback must not come again on later frames.
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(ball->Position().z, 84, 1e-3f);
    EXPECT_EQ(ball->traceRouteRenderer->points.back(), ball->Position());
}

}  // namespace
}  // namespace game

/*
 * Bowls test deliveries at a keeper and checks that he takes each at the right catch point.
 * SetupBallLength fills the directions map, from a line to the node of a catch point, and Bowl
 * then moves waypoint 1 of the path onto the node chosen, so the set-up has to come first. The
 * path is shared state: the next set-up works from wherever the last delivery left that waypoint.
 */
#include "engine/animation/animator.h"
#include "game/batting/ball/ball.h"
#include "game/batting/ball/ball_path.h"
#include "game/bowling_fielding/keeper/catch_point.h"
#include "game/bowling_fielding/keeper/test_bowling.h"
#include "support/game_test.h"

namespace game {
namespace {

using Directions = TestBowling::Directions;

/// The keeper's bench, in its own scene.
class TestBowlingBenchTest : public GameTest {
protected:
    // The scene is named in the constructor because SetUp already steps the game and looks up the
    // objects of that scene.
    TestBowlingBenchTest() { options.game.firstScene = "Benches/TestBowling"; }
    void SetUp() override {
        Step(3);
        bench = The<TestBowling>();
        ball = The<Ball>();
        path = FindNode("Delivery", Inactive::Include)->Get<BallPath>();
    }
    /// The keeper plays the point's take, and the ball has come to the end of its path.
    bool Taken(const Ref<Node>& point) const {
        const Ref<Animator> keeper = FindNode("Keeper", Inactive::Include)->Get<Animator>();
        const Vec3 end = path->getWayPointTargetAtPosition(2);
        // The comparison is of squared length, so the ball must be within one unit of waypoint 2,
        // the end of the path.
        return keeper->IsInState(point->Get<CatchPoint>()->animation) &&
               math::SquaredLength(ball->Position() - end) < 1;
    }

    Ref<TestBowling> bench;
    Ref<Ball> ball;
    Ref<BallPath> path;
};

TEST_F(TestBowlingBenchTest, ALengthWithoutCatchPointsBowlsNothing) {
    // Both are recorded before the bench runs, so that the end of the test can show that neither
    // the path nor the ball has moved.
    const Vec3 aim = path->getWayPointTargetAtPosition(1), start = ball->Position();
    // A point whose length is none of the six is no candidate either.
    for (const Ref<CatchPoint>& point : FindNode("CatchPoints")->GetAllInChildren<CatchPoint>())
        point->info = "MEDIUM";
    bench->test();
    EXPECT_TRUE(bench->directions.empty());
    RunFor(1.5f);
    EXPECT_EQ(ball->Position(), start);
    EXPECT_EQ(path->getWayPointTargetAtPosition(1), aim);
}

TEST_F(TestBowlingBenchTest, EachLineIsTakenAtItsOwnPoint) {
    const Vec3 aim = path->getWayPointTargetAtPosition(1);
    for (const Directions line : {Directions::Left_2, Directions::Left_1, Directions::Straight,
                                  Directions::Right_1, Directions::Right_2}) {
        // Bowl left this waypoint on the previous point. Without putting it back, the next set-up
        // would aim through that point and give the lines other points.
        path->SetWaypoint(1, aim);
        bench->SetupBallLength(BallLength::Good);
        // This is an assertion and not an expectation because the lookup below throws if the line
        // is missing.
        ASSERT_EQ(bench->directions.size(), 5u);
        const Ref<Node> point = bench->directions.at(line);
        bench->Bowl(line);
        EXPECT_EQ(path->getWayPointTargetAtPosition(1), point->Position());
        ASSERT_TRUE(RunUntil([&] { return Taken(point); }, 4)) << static_cast<int>(line);
        RunFor(1.5f);
    }
}

TEST_F(TestBowlingBenchTest, TheNextSetUpAimsThroughThePointBowledAt) {
    bench->SetupBallLength(BallLength::Good);
    // This has to be a copy, since the second set-up changes the bench's own map.
    const auto first = bench->directions;
    bench->Bowl(Directions::Left_2);
    bench->SetupBallLength(BallLength::Good);
    // The line now runs through the left-most point, so nothing lies left of it any more.
    EXPECT_NE(bench->directions.at(Directions::Straight), first.at(Directions::Straight));
    EXPECT_FALSE(bench->directions.contains(Directions::Left_2));
}

TEST_F(TestBowlingBenchTest, AMissingLineFallsBackToStraight) {
    bench->SetupBallLength(BallLength::Good);
    // Removing the entry after the set-up stands for a length that has no catch point on that
    // line.
    bench->directions.erase(Directions::Right_2);
    const Ref<Node> straight = bench->directions.at(Directions::Straight);
    bench->Bowl(Directions::Right_2);
    EXPECT_EQ(path->getWayPointTargetAtPosition(1), straight->Position());
    EXPECT_TRUE(RunUntil([&] { return Taken(straight); }, 4));
}

}  // namespace
}  // namespace game

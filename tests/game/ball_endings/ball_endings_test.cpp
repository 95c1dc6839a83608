/*
 * Plays balls whose odds are rigged and checks that the state, runs and wickets booked agree with
 * the way each ball ended. The fixture starts one match per parameter set, and the balls of a test
 * share it, so Face reports runs and wickets as differences from before the ball. Most endings go
 * on to ExpectSound, which accepts whichever path came up; balls that are not hit are compared
 * with exact values instead.
 */
#include <set>

#include "game/match/stumps/stump_controller.h"
#include "live_ball_test.h"

namespace game {
namespace {

using enum BallpathType;

// kWide names a node that BallsThatAreNotHit builds for itself, so it can be aimed at only after
// that Build.
constexpr auto kHalfVolley = "OffSide/HalfVolley", kWide = "WideOutsideOff",
               kStraight = "AtTheStumps/Full";
constexpr int kCatch = -1;

/// The batsman's hand, the bowling, and frames a second.
class BallEndings : public LiveBallTest,
                    public testing::WithParamInterface<std::tuple<std::string, std::string, int>> {
protected:
    void SetUp() override {
        const auto& [hand, bowling, framesPerSecond] = GetParam();
        // The arm hangs on the frame rate, 20 giving left and 70 right, so the eight parameter
        // sets cover all four pairs of hand and arm without a fourth parameter.
        options.framesPerSecond = static_cast<float>(framesPerSecond);
        // Each arm meets each hand.
        StartMatch({hand, framesPerSecond == 20 ? "Left" : "Right", bowling});
        ASSERT_EQ(Director().battingController->striker->isLeftHand, hand == "Left");
    }

    /// Plays that stroke until a ball ends on that path; each ball on the way is checked too.
    bool Eventually(BallpathType path, Stroke stroke, int balls,
                    const std::function<void()>& inFlight = {}) {
        for (int ball = 0; ball < balls; ++ball) {
            // The callback runs again for each ball, so a flag or card it sets is there for every
            // attempt.
            const Ending ending = Face(kHalfVolley, stroke, inFlight);
            ExpectSound(ending);
            if (ending.path == path) return true;
        }
        return false;
    }
};

TEST_P(BallEndings, BallsThatAreNotHit) {
    Build(
        R"(<Node name="WideOutsideOff" position="-7 0.4 50"><PitchTarget directions="Straight"/></Node>)");
    // Press waits for the ball to reach this z, and the default is 0. At -85 the stroke comes far
    // too soon, so the four that was rigged must not be scored.
    const Stroke tooEarly{.outcome = 4, .pressAtZ = -85};
    for (const std::optional<Stroke>& stroke : {std::optional<Stroke>(), std::optional(tooEarly)}) {
        const Ending taken = Face(kWide, stroke);
        EXPECT_EQ(std::tuple(taken.state, taken.runs, taken.wickets),
                  std::tuple(BallState::BallCaught, 0, 0));
        const Ending bowled = Face(kStraight, stroke);
        // A wicket also changes the run total, by OutValue(), so the runs here are not compared
        // with 0.
        EXPECT_EQ(std::tuple(bowled.state, bowled.runs, bowled.wickets),
                  std::tuple(BallState::StumpHit, OutValue(), 1));
    }

    const Ending struck = Face(kStraight, std::nullopt, [this] {
        // He keeps his front pad in line until the ball has hit it.
        Node& striker = *Director().battingController->striker->node;
        const Node& pad = *striker.FindDescendant("FrontPadHit");
        ASSERT_TRUE(RunUntil([&] {
            // Moves the whole batsman by the gap between ball and pad: with the ball at x -3 and
            // the pad at -1 he shifts by -2. It is repeated every frame because the ball keeps
            // moving.
            striker.SetPosition(striker.Position() +
                                kRight * (Director().ball->Position().x - pad.Position().x));
            return Director().CurrentState() != BallState::BallDelivered;
        }));
    });
    EXPECT_EQ(std::tuple(struck.state, struck.runs, struck.wickets),
              std::tuple(BallState::LBW_BodyHit, 0, 0));

    // Hitting the lower stump gives the same state as being bowled but no wicket, so the state
    // alone does not mean that the batsman is out.
    const Ending farEnd = Face(kWide, std::nullopt, [] {
        StumpController::Instance->StumpHit(StumpController::Instance->lowerStump, Director().ball);
    });
    EXPECT_EQ(std::tuple(farEnd.state, farEnd.runs, farEnd.wickets),
              std::tuple(BallState::StumpHit, 0, 0));
}

TEST_P(BallEndings, StrokesAllRoundTheClock) {
    const Stroke strokes[] = {{0},       {1},       {2},       {3},
                              {4},       {kCatch},  {1, true}, {2, true},
                              {3, true}, {4, true}, {6, true}, {kCatch, true}};
    std::set<BallpathType> seen;
    // The step shares no factor with the circle, so each stroke goes three quite different ways.
    constexpr int kBalls = 36, kStep = 131;
    for (int ball = 0; ball < kBalls; ++ball) {
        Stroke stroke = strokes[ball % std::size(strokes)];
        // Stroke 0 is played on balls 0, 12 and 24, at angles 20, 152 and 284.
        stroke.angle = static_cast<float>((20 + ball * kStep) % 360);
        SCOPED_TRACE(fmt::format("outcome {}, loft {}, angle {}", stroke.outcome, stroke.loft,
                                 stroke.angle));
        const Ending ending = Face(kHalfVolley, stroke);
        ExpectSound(ending);
        seen.insert(ending.path);
    }
    for (const BallpathType path : {Dot, Single, Double, Triple, Four, Sixer, FielderCatch})
        EXPECT_TRUE(seen.contains(path)) << enums::Name(path);
}

TEST_P(BallEndings, RareCatches) {
    // The two angles mirror each other about 180, which is straight: 60 to either side.
    const float legSide = Director().battingController->striker->isLeftHand ? 240 : 120;
    EXPECT_TRUE(
        Eventually(CatchDrop, {2, true, legSide}, 10, [] { Fielding().isCatchDrop = true; }));
    EXPECT_TRUE(Eventually(FuserBoundaryCatchPath, {6, true, legSide}, 20, [] {
        DataBankManager::Instance()->currOppoFielderNft = {"BoundaryBackflip"};
    }));
    EXPECT_TRUE(DataBankManager::Instance()->currOppoFielderNft.empty());
    // One straight catch in twenty goes to the bowler.
    EXPECT_TRUE(Eventually(BowlerCatch, {kCatch, true, 180}, 150));
}

INSTANTIATE_TEST_SUITE_P(, BallEndings,
                         testing::Combine(testing::Values("Right", "Left"),
                                          testing::Values("fast", "legspin"),
                                          testing::Values(20, 70)),
                         [](const auto& info) {
                             // Gives names such as Right_fast_20; GoogleTest needs them unique and
                             // made of letters, digits and underscores.
                             return fmt::format("{}_{}_{}", std::get<0>(info.param),
                                                std::get<1>(info.param), std::get<2>(info.param));
                         });

}  // namespace
}  // namespace game

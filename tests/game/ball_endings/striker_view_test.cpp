// What the camera behind the striker shows of him while a ball comes down: a batter at his crease,
// just to the leg side of his stumps, whose helmet never hides the ball.

#include "live_ball_test.h"

namespace game {
namespace {

/// The closest that the ball comes to the striker's helmet in the picture on its way to the pitch,
/// in heights of the picture, less both their sizes there: below zero, the helmet hides some of it.
/// Off the pitch, a ball at his body is meant to be close to him.
class HelmetWatch : public System {
public:
    float clearance = 1;
    std::string where;

    void Run(Phase phase) override {
        if (phase != Phase::Draw || !MatchManager::Instance ||
            MatchManager::Instance->CurrentState() != BallState::BallDelivered)
            return;
        const Ref<Camera> camera = OnAirCamera();
        const Batsman& striker = *BattingController::instance->striker;
        const Ref<Node> head = striker.animator->Bone("Head");
        const Ball& delivery = *MatchManager::Instance->ball;
        const Vec3 ball = delivery.Position();
        if (!camera || !head || ball.z > delivery.ballPath->GetWayPoint(1)->Position().z) return;

        const auto inPicture = [&](Vec3 world, float radius) {
            const Vec3 seen = camera->WorldToViewportPoint(world);
            const float spread = 2 * std::tan(camera->fieldOfView * math::kDegToRad / 2) * seen.z;
            return std::pair{Vec2(seen.x * camera->Aspect(), seen.y), radius / spread};
        };
        const auto [helmet, helmetSize] = inPicture(head->Position() + kUp * kHelmetUp, kHelmet);
        const auto [seen, ballSize] = inPicture(ball, kBall);
        const float gap = math::Distance(helmet, seen) - helmetSize - ballSize;
        if (gap < clearance) {
            clearance = gap;
            where = fmt::format("the ball at {:.1f} {:.1f} {:.1f}", ball.x, ball.y, ball.z);
        }
    }

private:
    /// A sphere round the helmet, generous, and one round the ball.
    static constexpr float kHelmetUp = 1.2f, kHelmet = 1.5f, kBall = 0.4f;
};

class StrikerView : public LiveBallTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        options.framesPerSecond = 60;
        StartMatch({.batsmanHand = GetParam()});
        watch = &World::Current().Install<HelmetWatch>();
    }

    HelmetWatch* watch = nullptr;
};

TEST_P(StrikerView, StandsAtHisCreaseAndNeverHidesTheBall) {
    const float leg = std::string_view(GetParam()) == "Left" ? -1 : 1;
    bool checkedStance = false;
    const auto atRelease = [&] {
        if (std::exchange(checkedStance, true)) return;
        const Batsman& striker = *BattingController::instance->striker;
        const Vec3 crease = striker.node->Position();
        // The stumps' line is x = 0, and a right-hander's leg side is +x.
        const auto fromStumps = [&](const char* bone) {
            return leg * striker.animator->Bone(bone)->Position().x;
        };
        EXPECT_NEAR(crease.x, 0, 0.01f);
        EXPECT_GT(fromStumps("Hips"), 2.5f) << "he stands in front of his stumps";
        EXPECT_LT(fromStumps("Hips"), 4.2f) << "he stands wide of his crease";
        for (const char* foot : {"LeftFoot", "RightFoot"}) {
            SCOPED_TRACE(foot);
            EXPECT_GT(fromStumps(foot), 1.5f);
            EXPECT_LT(fromStumps(foot), 4.0f);
            EXPECT_LT(std::abs(striker.animator->Bone(foot)->Position().z - crease.z), 3.0f);
        }
    };

    for (const char* target :
         {"OffSide/Yorker", "OffSide/Good", "OffSide/Bouncer", "AtTheStumps/Full", "LegSide/Yorker",
          "LegSide/Full", "LegSide/Good", "LegSide/Short", "LegBreaks/Drifter_Leg"}) {
        SCOPED_TRACE(target);
        watch->clearance = 1;
        Face(target, std::nullopt, atRelease);
        EXPECT_GT(watch->clearance, 0) << watch->where;
    }
    EXPECT_TRUE(checkedStance);
}

INSTANTIATE_TEST_SUITE_P(Hands, StrikerView, testing::Values("Right", "Left"));

}  // namespace
}  // namespace game

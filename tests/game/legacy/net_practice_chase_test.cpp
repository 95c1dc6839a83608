// Net practice's fielders go after a batted ball with the older chase, and are home for the next.

#include "game/batting/ball/ball.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/bowling_fielding/fielders/fielder.h"
#include "game/foundation/util/find.h"
#include "game/legacy/net_practice/net_practice_batting_controller.h"
#include "game/legacy/net_practice/net_practice_manager.h"
#include "support/game_test.h"

namespace game {
namespace {

class NetPracticeChase : public GameTest {
protected:
    NetPracticeChase() { options.game.firstScene = "NetPracticeScene"; }
};

TEST_F(NetPracticeChase, ABattedBallIsChasedAndTheNextDeliveryFindsEveryoneHome) {
    Drive("wait 0.5\ntap \"PLAY\"\n");
    const auto manager = The<NetPracticeManager>();
    const auto batting = The<NetPracticeBattingController>();
    const auto ball = The<Ball>();
    const auto side = The<FielderController>();
    std::vector<std::pair<Ref<Fielder>, Vec3>> homes;
    // Taken before the first swipe and compared exactly at the end, so a fielder left even
    // slightly off his place fails the test.
    for (const Ref<Fielder>& fielder : side->fielders)
        homes.emplace_back(fielder, fielder->node->Position());

    // Until a swipe sends the ball into the field; one over the ground's limits is let go.
    int letGo = 0;
    bool chased = false;
    // A swipe may miss or send the ball over the limits, so up to twelve deliveries are tried
    // until one is chased.
    for (int delivery = 0; delivery < 12 && !chased; ++delivery) {
        ASSERT_TRUE(
            RunUntil([&] { return batting->ballDelivered && ball->Position().z >= 15; }, 10));
        // Sweeps the swipe from 150 to 210 in steps of 12, then starts again: delivery 5 plays 210
        // and delivery 6 plays 150.
        batting->PlayShot(150 + 12.0f * (delivery % 6));
        if (RunUntil([&] { return manager->BallWasPlayed(); }, 2)) {
            chased = !side->GetActiveFielders().empty();
            letGo += chased ? 0 : 1;
        }
        // Without this wait the next pass could take the same ball, still marked as delivered, for
        // a new one.
        if (!chased) ASSERT_TRUE(RunUntil([&] { return !batting->ballDelivered; }, 6));
    }
    ASSERT_TRUE(chased) << letGo << " let go";
    const Ref<Fielder> chaser = side->GetActiveFielders().back();
    const Vec3 from = chaser->node->Position();
    RunFor(0.5f);
    EXPECT_GT(math::Distance(chaser->node->Position(), from), 5) << chaser->node->name;

    // The flag falls as the next delivery takes over; one more frame is stepped before the places
    // are compared.
    ASSERT_TRUE(RunUntil([&] { return !manager->BallWasPlayed(); }, 5));
    Step();
    EXPECT_TRUE(side->GetActiveFielders().empty());
    for (const auto& [fielder, home] : homes) {
        EXPECT_EQ(fielder->node->Position(), home) << fielder->node->name;
        EXPECT_FALSE(fielder->active);
    }
    // Out of any fielder's hand.
    const Ref<Fielder> holder = ball->node->GetInParent<Fielder>();
    // A ball with no fielder above it passes, and so does one held by a fielder outside this list.
    EXPECT_FALSE(holder && Holds(side->fielders, holder));
}

}  // namespace
}  // namespace game

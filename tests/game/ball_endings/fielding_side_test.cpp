/*
 * Checks what the fielding side does with the ball, its cards, its bowler and the stumps. Some
 * tests play whole balls through Face and change the shared managers in its callback, once the
 * ball has left the hand; others call the fielding code directly and look at the state it leaves.
 * Cards lie in the DataBankManager, flags and fielders in the FieldingManager, so several tests
 * also check that a card is gone after its use.
 */
#include "game/batting/ball/ball.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/bowling_fielding/fielding/fielding_manager.h"
#include "game/bowling_fielding/fielding/vek_fielder_controller.h"
#include "game/bowling_fielding/selection/bowler_selector_item.h"
#include "game/match/stumps/stump_controller.h"
#include "live_ball_test.h"

namespace game {
namespace {

constexpr auto kHalfVolley = "OffSide/HalfVolley";

class FieldingSide : public LiveBallTest {
protected:
    // The default sides give a right-handed batsman and a right-arm fast bowler, in a match long
    // enough for all the cards below.
    void SetUp() override { StartMatch({}); }

    static DataBankManager& Store() { return *DataBankManager::Instance(); }
};

TEST_F(FieldingSide, EachCardsCatchIsTakenInTheHandAndUsesTheCardUp) {
    // Each card is paired with the angle of the stroke that is meant to reach its fielder. An id
    // needs a position in some formation, because the search below ends only when a fielder is
    // found for it.
    const std::pair<std::string, float> cards[] = {{"Birdcatcher", 251},
                                                   {"SoaringSpear", 158},
                                                   {"FruityDive", 277},
                                                   {"AerialAssault", 160},
                                                   {"FlyingSquirrelFinesse", 205},
                                                   {"SideflipParade", 79},
                                                   {"SupermanSnag", 83},
                                                   {"ShutoutSilencer", 228},
                                                   {"RocketSlider", 108},
                                                   {"BarrelRollStop", 307},
                                                   {"FusorOutFieldPembryCatch", 238},
                                                   {"KneelingSlider", 129}};
    for (const auto& [id, angle] : cards) {
        SCOPED_TRACE(id);
        const Ending ending = Face(kHalfVolley, Stroke{6, true, angle}, [&] {
            Store().currOppoFielderNft = {id};
            // Until a formation comes up that has the card's position.
            while (!Fielding().GetFusorCatchFielder(id)) {
                Fielding().ResetFielders();
                Fielding().ResetFielderPositions();
            }
        });
        ExpectSound(ending);
        // BallWatch notes a clip whenever the ball passes to a new holder, so this demands exactly
        // one take, in the clip named after the card.
        EXPECT_EQ(ending.watch.takes, std::vector{id});
        EXPECT_TRUE(Store().currOppoFielderNft.empty());
    }
}

TEST_F(FieldingSide, TheUsersCardCatchesTheBotUnlessItNamesNoCatch) {
    // One ball is left alone and played out, so the calls below run between balls.
    Face(kHalfVolley, std::nullopt);
    for (const auto& [key, catches] : {std::pair{"A_No Such Catch_Cover", false},
                                       {"A_Rocket Slider_Cover", true},
                                       {"A_BoundaryDive_Deep", true}}) {
        // Cleared for each key, or the catch of one card would count for the next.
        Fielding().isBotNftCatch = false;
        Fielding().SetMyFieldingNft({key});
        Fielding().FakeBotNftFielding(100);
        EXPECT_EQ(Fielding().isBotNftCatch, catches) << key;
        // Both lists must be empty afterwards, even for the key that led to no catch.
        EXPECT_TRUE(Store().currMyFielderNft.empty() && Store().currMyBoundaryNft.empty());
    }
    EXPECT_TRUE(RunUntil([] { return bool(FindNode("Inset")); }, 2));
}

TEST_F(FieldingSide, ABallCardAppliesToItsBallAlone) {
    // The first number is the ball, counted from 1: three equal strokes rigged for a single give
    // 1, 0 and 1 runs.
    Store().currOverBallNft = {{2, static_cast<int>(BallNftTypes::NoRunningBall)}};
    for (const int runs : {1, 0, 1}) EXPECT_EQ(Face(kHalfVolley, Stroke{1, false, 240}).runs, runs);
}

// Uses the base fixture, which has not started a match, so that the old card can be planted after
// signing in and before the match is entered.
TEST_F(LiveBallTest, TheLastOpponentsBallCardsAreForgotten) {
    SignIn();
    DataBankManager::Instance()->currOverBallNft = {{1, 4}};
    drive::EnterBotMatch(Game(), kStadium, 0);
    EXPECT_TRUE(DataBankManager::Instance()->currOverBallNft.empty());
}

TEST_F(FieldingSide, AHandOverSendsSomebodyAfterTheBall) {
    const Ending ending = Face(kHalfVolley, Stroke{1, false, 240}, [&] {
        // Nobody may catch from the moment of release, yet the ball must still end as the single
        // that was rigged.
        for (const auto& fielder : Fielding().allFielders) fielder->CanCatchBall = false;
    });
    EXPECT_EQ(ending.runs, 1);
    // Whoever handed the ball over may catch again.
    EXPECT_TRUE(std::ranges::any_of(Fielding().allFielders, [](const auto& fielder) {
        // The bowler is left out, so his flag alone cannot satisfy the check.
        return !fielder->isBowler && fielder->CanCatchBall;
    }));
}

TEST_F(FieldingSide, ACatchClipMeetingABallBoundForTheRopeLeavesItInFlight) {
    Face(kHalfVolley, std::nullopt);
    using enum FielderAnimation;
    // Catch_And_Celebrate stands here with both a Four and a Single, which shows that the path
    // decides and not the clip.
    const struct {
        FielderAnimation clip;
        BallpathType path;
        bool taken;
    } cases[] = {{Catch_UpperHand, BallpathType::Four, false},
                 {Catch_And_Celebrate, BallpathType::Four, false},
                 {Catch_Jump, BallpathType::Four, false},
                 {Catch_And_Celebrate, BallpathType::Single, true}};
    Ball& ball = *Director().ball;
    for (const auto& [clip, path, taken] : cases) {
        SCOPED_TRACE(fmt::format("{} on a {}", enums::Name(clip), enums::Name(path)));
        const auto fielder = *std::ranges::find_if(
            Fielding().allFielders, [](const auto& fielder) { return !fielder->isBowler; });
        // With both miss flags down, a planned miss cannot be the reason that the ball stays out
        // of the hand.
        fielder->isCatchMiss = fielder->isDiveCatchMiss = false;
        // Frees the ball from the hand of the case before, which would otherwise pass for a new
        // take.
        ball.node->SetParent(nullptr);
        Fielding()._currBallPathType = path;
        fielder->SetAnimation(clip);
        fielder->AssignBallToFieldersHand();
        const Ref<Node> holder = ball.node->Parent();
        EXPECT_EQ(holder == fielder->leftHandObj || holder == fielder->rightHandObj, taken);
    }
    // The last case leaves the ball in a hand, so it is let go again.
    ball.node->SetParent(nullptr);
}

TEST_F(FieldingSide, TheUserChangesTheBowlerAndTheCountdownConfirmsHim) {
    BowlerSelector& selector = *Director().bowlerSelector;
    ASSERT_GT(selector.items_live.size(), 1u);
    // Picks an item other than the current one: index 1 if the first is current, otherwise 0.
    const int other = selector.bowlerItem_live == selector.items_live[0] ? 1 : 0;
    // A name of its own lets the tap below find this item.
    selector.items_live[other]->node->name = "Other";
    Drive("tap Bowlers/Other");
    EXPECT_EQ(Store().selectedMyBowlerIndex, other);
    // The selector must still be open after 7 seconds and closed within 3 more. Face is not used
    // here, because while it waits it confirms an open selector itself.
    RunFor(7);
    EXPECT_TRUE(selector.node->ActiveSelf());
    EXPECT_TRUE(RunUntil([&] { return !selector.node->ActiveSelf(); }, 3));
    EXPECT_EQ(Director().scoreController->BowlerId(), selector.bowlerItem->GetProfile().id);
}

TEST_F(FieldingSide, EveryFielderKnowsHisStuntsAtTheTablesContactTimes) {
    const std::pair<StuntType, float> stunts[] = {{StuntType::HeadBothHands_Infield_Catch, 0.5f},
                                                  {StuntType::ForwardRunPick_Infield_Throw, 0.46f},
                                                  {StuntType::RightDive_InfieldSave, 1.15f},
                                                  {StuntType::BoundaryLineCross_Stunt_Catch, 0.9f}};
    for (const Ref<Fielder>& fielder : Director().fielderController->fielders) {
        if (fielder->IsBowler() || fielder->IsKeeper()) continue;
        for (const auto& [kind, contact] : stunts) {
            const Stunt* stunt = fielder->GetStunt(kind);
            // Stops the test when the stunt is not there, since the next checks read through the
            // pointer.
            ASSERT_TRUE(stunt) << fielder->node->name << " " << enums::Name(kind);
            EXPECT_FLOAT_EQ(stunt->ballContactTime, contact) << stunt->animation;
            EXPECT_TRUE(stunt->ballContactPoint);
        }
    }
}

TEST_F(FieldingSide, TheBowlerAndTheKeeperAtTheirStumpsGuardThem) {
    FielderController& side = *Director().fielderController;
    StumpController& stumps = *side.stumpController;
    for (const Ref<Fielder>& runner : {side.bowler, side.keeper}) {
        runner->StartRoutine(runner->RunToStumpCoroutine(Director().ball, Fielder::maxRunSpeed));
        // Held by reference, so the wait below sees the routine put the runner there; a copy would
        // keep the old guard. The bowler belongs to the lower stump, the keeper to the upper.
        const Ref<Fielder>& guard =
            runner->IsBowler() ? stumps.lowerStumpGaurd : stumps.upperStumpGaurd;
        EXPECT_TRUE(RunUntil([&] { return guard == runner; }, 6)) << runner->node->name;
    }
}

}  // namespace
}  // namespace game

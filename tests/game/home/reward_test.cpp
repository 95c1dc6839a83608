/*
 * Plays the reward animations and checks where they end: coins that fly to a counter, level-ups,
 * tallies and the prize box. Tests that need the player's wallet or level go to the home screen,
 * while the others stage one prefab by itself. Each starts an animation, lets game time run, and
 * then reads labels, positions or the store. What matters beyond the looks is that callbacks run
 * exactly once and that a reward stays due until it is claimed.
 */
#include "game/home/rewards/flights/coin_collect_effect.h"
#include "game/home/rewards/flights/ut_coin_animate_to_target.h"
#include "game/home/rewards/flights/ut_coin_animation_handler.h"
#include "game/home/rewards/level_up/league_credits.h"
#include "game/home/rewards/level_up/level_up_screen.h"
#include "game/home/rewards/level_up/player_experience_manager.h"
#include "game/home/rewards/level_up/xp_level_up_animation.h"
#include "game/home/rewards/reveal/reward_animator.h"
#include "game/tournaments/results/animations/victory_ut_box_anim.h"
#include "home_test.h"

namespace game {
namespace {

using enum NonvrdRewardType;
using enum CurrencyCollectAnimation::Intensity;
using RewardTest = HomeTest;

// Intensity does not simply grow with the quantity: 1 gem is Heavy, 7 are Mid and 10 are Heavy
// again, while 100 coins are Heavy and 150 are Mid. Names match in either case, and one gem drops
// the plural.
TEST(Rewards, KindTextAndIntensity) {
    const std::tuple<const char*, int, const char*, CurrencyCollectAnimation::Intensity> cases[] = {
        {"vekgems", 1, "+1 GEM", Heavy},
        {"VEKGEMS", 7, "+7 GEMS", Mid},
        {"VEKGEMS", 10, "+10 GEMS", Heavy},
        {"VEKCOINS", 100, "+100 COINS", Heavy},
        {"VEKCOINS", 150, "+150 COINS", Mid},
        {"2XPOWER", 3, "+3", Low},
        {"", 2, "+2 PLAYERS", Low}};
    for (const auto& [name, quantity, text, intensity] : cases) {
        const NonvrdRewardType kind = Reward::Get_RewardType(name);
        EXPECT_EQ(RewardAnimator::QuantityText(kind, quantity), text);
        EXPECT_EQ(RewardAnimator::Get_IntenSity(kind, quantity), intensity) << text;
    }
}

TEST_F(RewardTest, CoinsFlyToTheTopBarAndTheRewardIsTakenOnce) {
    GoHome();
    const auto overlay = The<RewardAnimator>();
    int taken = 0;
    overlay->Do_Animation(overlay->rewardTypes.GetSprite("vekcoins"), 150, Coin, [&] { ++taken; });
    Drive("wait 1\ntap Reward/Done");
    // A second press on the same button, sent directly to it, must not take the reward again.
    At("Reward/Done")->Get<ui::Button>()->Click();
    EXPECT_EQ(taken, 1);

    ASSERT_TRUE(RunUntil([&] { return !overlay->IsRunning(); }, 1));
    // 150 coins are of Mid intensity, and that sends 15 pieces to the counter. A second later all
    // have landed and are gone.
    EXPECT_EQ(At("CoinLanding")->ChildCount(), 15);
    RunFor(1);
    EXPECT_EQ(At("CoinLanding")->ChildCount(), 0);

    const int powerUps = Store().Get_NVRD_2xPowerLeft();
    overlay->Do_Animation(nullptr, 3, Power2X, {});
    // The power-ups are in the store as soon as the call returns, with no time run in between.
    EXPECT_EQ(Store().Get_NVRD_2xPowerLeft(), powerUps + 3);
}

TEST_F(RewardTest, ABurstThatIsCutShortStillCallsBack) {
    GoHome();
    const auto burst = The<CurrencyCollectAnimation>();
    int first = 0, second = 0;
    burst->Do_Animation(nullptr, At("GemLanding"), Heavy, [&] { ++first; });
    burst->Do_Animation(nullptr, At("GemLanding"), Low, [&] { ++second; });
    // Ten pieces in all, counted after both calls, so the first burst's are not left beside the
    // second's.
    EXPECT_EQ(At("RewardReveal/Burst")->ChildCount(), 10);
    RunFor(2);
    // The burst that was cut short has to call back as well, or whoever waits for it would wait
    // for good. Once is also the limit.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(RewardTest, ALevelUpStaysDueUntilItsBagIsClaimed) {
    GoHome();
    // The server knows of no such level, and refuses the claim.
    Store().ChangeUser([](ORVA_UserData& user) { user.level_up_kitbag = true; });
    The<PlayerExperience_Manager>()->Check_LevelUP();
    Drive("wait text \"leveled up\"\nwait 1\ntap Reward/Done\nwait 3");
    // The refusal must take the loader away and leave the level-up due, so that it can be claimed
    // later.
    EXPECT_FALSE(IsBusy());
    EXPECT_TRUE(Store().Check_Is_LeveledUp());

    // A successful claim is handed in directly, and this is what clears the level-up.
    The<PlayerExperience_Manager>()->On_Successfull_XpLevelUp(KitBagOpeningResult());
    EXPECT_FALSE(Store().Check_Is_LeveledUp());
}

TEST_F(RewardTest, TheXpBarCountsAGainOnceAndStopsAtTheLastLevel) {
    Stage("Rewards/LevelUpScreen");
    // From 50 XP, a gain of 30 makes 80 of 100: the dial stands at 0.8 with 20 to go. A gain of
    // 200 makes 250; less the first 100 that leaves 150, half of the next level, with 150 to go.
    // The huge gain stops at level 2, the last of three, with a full dial.
    const std::tuple<int, int, float, const char*> cases[] = {
        {30, 0, 0.8f, ">20 XP"}, {200, 1, 0.5f, ">150 XP"}, {99999, 2, 1, ">0 XP"}};
    for (const auto& [received, level, fill, left] : cases) {
        The<LevelUpScreen>()->SetUpAnimation(50, received, 0, {100, 200, 300});
        The<LevelUpScreen>()->LevelUpPlayAnimation();
        RunFor(5);
        EXPECT_EQ(The<LevelUpScreen>()->Level(), level);
        EXPECT_NEAR(At("Dial/Fill")->Get<ui::Image>()->FillAmount(), fill, 0.001f);
        // The ">" before the figure ties the match to the whole number: a bare "0 XP" would also
        // be found in "20 XP".
        EXPECT_NE(TextAt("LevelUpScreen/Target").find(left), std::string::npos)
            << TextAt("LevelUpScreen/Target");
    }
}

TEST_F(RewardTest, TheLevelUpPopupHoldsItsButtonUntilItHasPlayed) {
    Stage("Rewards/LevelUpPopup");
    The<XPLevelUp_Animation>()->Start_Animation();
    RunFor(1.5f);
    // At 1.5 s the button is still held; one second later it takes the tap.
    EXPECT_FALSE(Usable("Foot/Continue"));
    Drive("wait 1\ntap Foot/Continue");
}

TEST_F(RewardTest, ALongTallyIsCutShort) {
    Stage("Rewards/LeagueCredits");
    The<LeagueCredits>()->totalCredits = 1000;
    The<LeagueCredits>()->LeagueCreditsPlayAnimation();
    // The tally is first seen at 100, and the remaining 900 must then arrive within five seconds.
    ASSERT_TRUE(RunUntil([] { return TextAt("Total/Text") == "100"; }, 10));
    EXPECT_TRUE(RunUntil([] { return TextAt("Total/Text") == "1000"; }, 5));
}

TEST_F(RewardTest, PointsAndCoinsReachTheCounter) {
    Stage("Rewards/Flights");
    // The flight is played twice, because a second start must not add to the path of the first: it
    // still has two points.
    for (int flight = 0; flight < 2; ++flight) {
        The<UtCoinAnimationHandler>()->StartAnimation(true);
        RunFor(4);
    }
    EXPECT_EQ(At("Gain")->Get<UTCoinAnimateToTarget>()->PathPoints().size(), 2u);
    EXPECT_LT(math::Distance(At("Gain/Icon")->Position(), At("Marker")->Position()), 1);

    The<CoinCollectEffect>()->PlayCoinCollect(0);
    RunFor(2.6f);
    EXPECT_FALSE(Visible("Coin(Clone)"));
    // The coin is hidden but not destroyed, so it can still be found and its last position
    // compared with the counter's icon.
    EXPECT_LT(math::Distance(At("Coin(Clone)")->Position(), At("Counter/Icon")->Position()), 1);
}

TEST_F(RewardTest, ThePrizeBoxOpensOnAWinAndBreaksOnALoss) {
    Stage("Results/PrizeBox");
    // The same box plays both endings, the loss after the win, and the broken pieces may show only
    // for the loss.
    for (const bool won : {true, false}) {
        The<VictoryUTBoxAnim>()->ShowLootBoxAnim(won, 1.5f);
        RunFor(10);
        EXPECT_TRUE(Shows(won ? "YOU WON!" : "YOU LOST"));
        EXPECT_EQ(Visible("Pieces/Left"), !won);
    }
}

// Nothing in play opens these three; each has a scene of its own for a look, which plays it. With
// ORVANTA_STRIPS set to a folder, the test leaves a picture of each there.
TEST_F(RewardTest, EachUnusedRewardScreenPlaysInAScene) {
    const char* const pictures = std::getenv("ORVANTA_STRIPS");
    // The drawing mode is chosen ahead of GoHome, before any scene is played.
    if (pictures) options.drawing = drive::SteppedGame::Drawing::ShotsOnly;
    GoHome();
    // Without the folder this does nothing, so the checks are the same with or without pictures.
    const auto look = [&](const char* name) {
        if (pictures)
            files::Write(fmt::format("{}/{}.png", pictures, name), Game().TakeShot()->EncodePng());
    };

    // Each scene plays its screen with figures of its own as it opens.
    Drive("scene Staged/LevelUpScreen");
    RunFor(5);
    EXPECT_EQ(The<LevelUpScreen>()->Level(), 2);
    look("level_up");

    Drive("scene Staged/LeagueCredits");
    // Waits for the final total, as the rows checked next are filled by then.
    EXPECT_TRUE(RunUntil([] { return TextAt("Total/Text") == "240"; }, 12));
    EXPECT_TRUE(Shows("146"));
    EXPECT_TRUE(Shows("DIRECT HITS")) << "its last row is filled too";
    look("league_credits");

    Drive("scene Staged/PrizeBox");
    RunFor(6);
    EXPECT_TRUE(Shows("YOU WON!"));
    look("prize_box");
}

}  // namespace
}  // namespace game

/*
 * Opens kit bags by every route: a server slot that is waited for or paid off with gems, the free
 * pack, a tradeable bag, and a local slot that skips time. The slot and free pack tests tap
 * through the opening with TapThrough, while the tradeable opener is driven by its own methods.
 * The server's reply has to be set before the press that requests it, and time is run on so that
 * intros and countdowns can finish.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "card_panels_test.h"
#include "engine/ui/layout.h"
#include "game/cards/kit_bags/local/kit_bag_slot_ui_manager.h"
#include "game/cards/kit_bags/local/kitbag_info_popup_manager.h"
#include "game/cards/kit_bags/opening/kitbag_panel.h"
#include "game/cards/kit_bags/opening/loot_box_animation.h"
#include "game/cards/kit_bags/slots/free_kit_bag_panel.h"
#include "game/cards/kit_bags/slots/kitbag_slots_panel.h"
#include "game/cards/kit_bags/tradeable/kitbag_animation.h"
#include "game/cards/kit_bags/tradeable/kitbag_controller.h"

namespace game {
namespace {

using testing::HasSubstr;

// An instance of a prefab has "(Clone)" added to its name, so the path needs it.
constexpr std::string_view kFirstSlot = "Slot1/KitbagSlotData(Clone)";

class KitBags : public CardPanelsTest {
protected:
    KitBags() {
        user.nonVrdWallet = {100, 40};
        // The -1 says that no slot is being unlocked at the start.
        user.kitBagData = UserKitBagData{.currentOpenKitBagSlot = -1};
        config.kitbagConfigs = {{._id = "bag", .kitId = "pk2-Vrd", .unlockTimeInSecs = 7800}};
        Show(
            "KitbagSlots KitbagDetails KitbagOpening KitbagOpener LootBox Local/Slot "
            "Local/SlotPopup");
        // Lets whatever the panels request as they start be answered before a test sets a reply of
        // its own.
        Settle();
    }

    // Puts a bag in the first slot that takes 5400 seconds to unlock or costs 30 of the user's 40
    // gems.
    void FillFirstSlot() {
        Answer(KitbagSlotsResponseData{.slotDetails = {{._id = "slot",
                                                        .kitbagType = 2,
                                                        .kitbagId = "bag",
                                                        .unlockTimeInSecs = 5400,
                                                        .unlockNowAmount = 30}}});
        The<KitbagSlotsPanel>()->GetKitbagSlots();
        Settle();
    }
    /// Taps until the collection shows, and closes it. Gives the number of taps.
    int TapThrough() {
        // The opening has an intro, and a tap during it would not count as one for an item.
        RunFor(2);
        int taps = 0;
        // The limit of 20 ends the loop if the stage never closes, so the test fails instead of
        // hanging.
        for (; Showing("Stage/Tap") && taps < 20; ++taps) Press("Stage/Tap");
        RunFor(2);
        Press("Panel/Done");
        return taps;
    }
};

TEST_F(KitBags, ASlotCountsDownOnServerTimeAndThenOpensAtATap) {
    FillFirstSlot();
    // The slot's own 5400 seconds are shown, not the 7800 in the configuration of the bag.
    EXPECT_EQ(TextOf("Slot1/KitbagSlotData(Clone)/Time"), "1h:30m");
    EXPECT_TRUE(Showing("Slot2/KitbagSlotData(Clone)/Empty"));

    Press(kFirstSlot);
    // The end is given in server time, 10 seconds ahead. Settle uses up 2.5 of them, so the timer
    // still runs at the next press, and the 9 seconds after that carry it past the end.
    Answer(KitbagAvailableCardResponseData{.isTimerStarted = true,
                                           .unlocksAt = Store().GetServerTime().AddSeconds(10)});
    Press("StartTimer");
    Settle();
    EXPECT_FALSE(Showing("KitbagOpening/Panel"));
    Press(kFirstSlot);
    EXPECT_EQ(TextOf("Offer/Timer/Caption"), "TIME LEFT");
    RunFor(9);
    EXPECT_EQ(TextOf("StartTimer/Text"), "OPEN");
    Press("KitbagDetails/Popup/Frame/Close");

    Answer(KitbagAvailableCardResponseData{.availableCards = {{{.cardId = "BA-RK-1"}}}});
    Press(kFirstSlot);
    Settle();
    // The empty slots are set as the reply before the bag is closed, because the slots are fetched
    // again after that.
    Answer(KitbagSlotsResponseData());
    // One tap is for the card and one more leads on to the collection.
    EXPECT_EQ(TapThrough(), 2);
    Settle();
    EXPECT_TRUE(Showing("Slot1/KitbagSlotData(Clone)/Empty"));
    // The bag was waited for, so no gems were taken.
    EXPECT_EQ(Store().User().nonVrdWallet.gems, 40);
}

TEST_F(KitBags, GemsAreTakenOnlyWhenTheBagOpens) {
    FillFirstSlot();
    Refuse("");
    Press(kFirstSlot);
    Press("OpenNow");
    Settle();
    EXPECT_THAT(TextOf("Popup/Content"), HasSubstr("SOMETHING WENT WRONG"));
    // The server refused the opening, so all 40 gems must still be there.
    EXPECT_EQ(Store().User().nonVrdWallet.gems, 40);
    // The message has to be answered first, as the slot beneath it is pressed again.
    AnswerPopup();

    Answer(KitbagAvailableCardResponseData{.availableCards = {{{.cardId = "BA-RK-1"}}}});
    Press(kFirstSlot);
    Press("OpenNow");
    Settle();
    // The slot costs 30 gems, and 40 - 30 leaves 10.
    EXPECT_EQ(Store().User().nonVrdWallet.gems, 10);
}

TEST_F(KitBags, AnUnknownCardIsPassedOverAndTheClosedActionRunsOnce) {
    int closed = 0;
    The<KitbagPanel>()->Register_OnKitbagClosed_Event([&] { ++closed; });
    // The action was registered once, before the loop. The second opening therefore shows that it
    // is not run again.
    for (int opening = 0; opening < 2; ++opening) {
        The<KitbagPanel>()->SetKitbagOpenUI(
            KitbagSlot(), {{.cardId = "BA-XX-1"}, {.cardId = "BW-LG-1"}}, {}, false);
        EXPECT_TRUE(Showing("Stage/Hint"));
        Press("Stage/Tap");  // During the intro.
        EXPECT_FALSE(Showing("Stage/Hint"));
        // The bag's counter still includes the unknown card, although that card will take no tap.
        EXPECT_EQ(TextOf("Bag/Left/Text"), "2");
        // One tap is for BW-LG-1 and one for the end. The tap during the intro has not used up
        // either of them.
        EXPECT_EQ(TapThrough(), 2);
    }
    EXPECT_EQ(closed, 1);
}

TEST_F(KitBags, TheFreePackPaysItsRewardsAndClosesEvenWithNothingInIt) {
    FreeKitBagPanel::Instance->GetFreeKitbagData("");
    Answer(FreeKitPackResponse{
        .freeKitBagRewards = {{.rewardId = {.name = "Gems"}, .rewardQuantity = 50}}});
    Press("FreePack");
    Settle();
    // One tap is for the reward and one for the end. The 50 gems are added to the 40 the user had.
    EXPECT_EQ(TapThrough(), 2);
    EXPECT_EQ(Store().User().nonVrdWallet.gems, 90);

    server.Answer({.body = R"({"error":false,"response":{"nextClaimTime":""}})"});
    Press("FreePack");
    Settle();
    EXPECT_EQ(NodeAt("Body/Opened")->Get<ui::Image>()->GetSprite().Name(), "free");
    // With nothing to show, the tap for the end is the only one left.
    EXPECT_EQ(TapThrough(), 1);

    // The next claim is 3 seconds away in server time, so the button is hidden now and has to
    // return by itself.
    FreeKitBagPanel::Instance->GetFreeKitbagData(Store().GetServerTime().AddSeconds(3).ToString());
    EXPECT_FALSE(Showing("FreePack/Open"));
    RunFor(4.5f);
    EXPECT_TRUE(Showing("FreePack/Open"));
}

TEST_F(KitBags, TheTradeableOpenerTakesATapToEachItemAndTwoMore) {
    using enum KitBagSlotItemType;
    const Ref<KitbagController> opener = The<KitbagController>();
    int closed = 0;
    opener->Register_OnKitbagClosed_Event([&] { ++closed; });
    // The helmet comes without a card code, so the opener has nothing to show for it. The bunch
    // names its card and how many there are.
    Answer(KitBagOpeningResult{"bag",
                               {{CoinReward},
                                {Card, CardType::HelmetCard},
                                {Cash},
                                {BunchOfCards, {}, {}, "BA-EP-1", 3}}});
    opener->Open_Kitbag(std::string("bag"));
    Settle();
    opener->Open_Kitbag_Slots();  // During the intro.
    EXPECT_EQ(TextOf("Stand/Left/Text"), "+4");
    int taps = 0;
    // Each tap waits until the opener can take one, and the loop ends when the closed action has
    // run or no further tap is accepted in time.
    for (; closed == 0 && RunUntil([&] { return opener->canOpenSlotNow; }); ++taps)
        opener->Open_Kitbag_Slots();
    // Three items can be shown, and the two further taps make 5.
    EXPECT_EQ(taps, 5);  // The helmet has no card, and takes no tap.
    const ui::Row& row = *NodeAt("AllCards/Viewport/Content")->Get<ui::Row>();
    // Three cards are in the row, and 450 is the inset for that number.
    EXPECT_EQ(row.padding.low.x, 450);
    EXPECT_EQ(row.align.point.x, 0);

    // The action is dropped once it has run, so it is registered anew. If the first one were still
    // there, the count below would be 3.
    opener->Register_OnKitbagClosed_Event([&] { ++closed; });
    // A refused opening must also run the closed action, or whoever waits for it would never go
    // on.
    Refuse("");
    opener->Open_Kitbag(std::string("bag"));
    Settle();
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(Showing("KitbagOpener/Panel"));
}

TEST_F(KitBags, TheRaysStandStillThroughTheIntroAndThenTurnInStepsOf22Degrees) {
    const Ref<KitbagController> opener = The<KitbagController>();
    Answer(KitBagOpeningResult{"bag", {{KitBagSlotItemType::CoinReward}}});
    opener->Open_Kitbag(std::string("bag"));
    Settle();
    const Ref<Node> rays = NodeAt("Stand/BackLight/Rays");
    const float start = rays->LocalEulerAngles().z;
    // The remainder brings the difference into the range from -180 to 180 degrees, so passing 360
    // does not look like a large jump.
    const auto turned = [&] { return std::remainder(rays->LocalEulerAngles().z - start, 360.0f); };
    ASSERT_TRUE(RunUntil([&] { return opener->canOpenSlotNow; }));
    // Becoming ready for a tap marks the end of the intro, and the turning is measured from there.
    EXPECT_NEAR(turned(), 0, 0.01f) << "through the intro";
    RunFor(2);
    EXPECT_NEAR(turned(), 22, 1);
    RunFor(2);
    EXPECT_NEAR(turned(), 44, 1);
}

TEST_F(KitBags, ALocalSlotSkipsAnHourOrOpensWithLessToGo) {
    const auto slot = The<KitBagSlotUiManager>();
    const auto popup = The<KitbagInfoPopup_Manager>();
    // The unlock time is read from the store at each call, so the panel shows the effect of the
    // skip before it.
    const auto open = [&] {
        slot->SetUpRunningItem(Store().KitBagUnlockTimeAtSlot(0), 100, 7800, "Club", "pk2-Vrd", 0);
        popup->SetUpPanel(slot->runningUnlockGemsText, 0, slot->runningTimeText);
    };
    Answer(KitBagOpeningResult{"bag", {{KitBagSlotItemType::Coins}}});
    Store().AddNewKitBag("bag");
    popup->SetUpPanel(slot->runningUnlockGemsText, 0, slot->runningTimeText);
    // This starts the unlocking. Until then the slot has no running time that could be skipped.
    Press("UnlockSpot/Unlock");
    // The price is the share of the 7800 seconds still to go, out of 100 gems and rounded up. A
    // skip of 3600 leaves about 4200 seconds, 53.8 and so 54, and the next leaves about 600, 7.7
    // and so 8. With less than an hour to go the caption offers to open the bag.
    for (const auto& [caption, price] :
         {std::pair{"SKIP 1 hr", 100}, {"SKIP 1 hr", 54}, {"OPEN NOW", 8}}) {
        Settle();
        open();
        EXPECT_EQ(TextOf("Skip/Text"), caption);
        EXPECT_EQ(slot->Get_Finale_Kitbag_OpenPrice(), price);
        Press("SkipSpot/Skip");
    }
    Settle();
    EXPECT_TRUE(Showing("KitbagOpener/Panel"));
}

TEST(ShowAllCards, TheRowStartsFurtherInTheFewerTheCards) {
    // Between 3 and 8 cards each further card takes 50 off the inset, so 4 give 400 and 7 give
    // 250. Below that range it stays at 450 and above it at 200.
    for (const auto& [cards, inset] :
         {std::pair{1, 450}, {3, 450}, {4, 400}, {7, 250}, {8, 200}, {30, 200}})
        EXPECT_EQ(ShowAllLeftInset(cards), inset) << cards;
}

TEST_F(KitBags, ASecondLootBoxReplacesTheFirst) {
    std::string ran;
    The<LootBoxAnimation>()->StartLootBoxAnimation([&] { ran += "first"; });
    RunFor(1);
    // The first box is still playing after one second. Starting another must drop its action, so
    // that it runs neither now nor later.
    The<LootBoxAnimation>()->StartLootBoxAnimation([&] { ran += "second"; });
    // This is long enough for the second box to finish, and its action alone has run.
    RunFor(3.3f);
    EXPECT_EQ(ran, "second");
    EXPECT_FALSE(Showing("LootBox/Overlay"));
}

}  // namespace
}  // namespace game

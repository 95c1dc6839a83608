/*
 * Checks the pages where rewards are claimed or goods are shown: daily rewards, missions, the
 * wheel and the store. A test opens a page through the real interface, then hands answers straight
 * to the panel's callbacks, so that it can stage lists and refusals at will. Where a countdown
 * ends or a page is reopened, the server's own list comes back and replaces the staged one. The
 * wallet in the store is read before and after a claim to see what was booked.
 */
#include <cerrno>

#include "engine/ui/image.h"
#include "game/home/navigation/tab_button.h"
#include "game/home/rewards/daily/daily_login_reward.h"
#include "game/home/rewards/daily/daily_login_reward_panel.h"
#include "game/home/rewards/missions/objective.h"
#include "game/home/rewards/missions/objective_panel.h"
#include "game/home/rewards/wheel/spin_wheel_popup.h"
#include "game/home/store/store_panel.h"
#include "game/session/auth/damaged_files_popup.h"
#include "home_test.h"
#include "platform/device/device.h"
#include "platform/services.h"

namespace game {
namespace {

class ClaimsTest : public HomeTest {
protected:
    /// Opens a page from the home screen, and waits for the server's own list.
    void Open(const std::string& button) {
        GoHome();
        Drive("tap " + button + "\nwait 3.5");
    }
    static int Coins() { return Store().User().nonVrdWallet.coins; }
    /// Opens the missions, with one achieved and waiting for its claim.
    void OfferMission() {
        // The page must have its own list first, or that answer could arrive later and replace the
        // staged mission.
        Open("Shortcuts/Missions");
        const ObjectiveData mission{.objectiveId = "win-two",
                                    .rewardId = {.uniqueName = "VEKCOINS"},
                                    .rewardCount = 50,
                                    .isAchieved = true};
        The<ObjectivePanel>()->OnList(Reply(ObjectiveResponseData{{mission}, In(100)}));
    }

    // Days are pushed from last to first, so a panel that did not sort them would show them
    // backwards. Days(3, 2) gives day 3 still to come, day 2 as today and already claimed, and day
    // 1 both claimed and expired. With today at 0, no day is today and none is claimed.
    static DailyLoginRewardResponseData Days(int count, int today, double secondsLeft = 100) {
        DailyLoginRewardResponseData list{.nextUnlocksAt = In(secondsLeft)};
        for (int day = count; day > 0; --day) {
            list.responseData.push_back({.day = day,
                                         .rewardCount = 5,
                                         .rewardId = {.uniqueName = "vekGems"},
                                         .isClaimed = day <= today,
                                         .isToday = day == today,
                                         .isExpired = day == 1});
        }
        return list;
    }

    // The packs share one id and differ by quantity, which runs from 1 to count, so a test can
    // tell from the quantity which pack a card holds.
    static std::vector<ShopItemsResponse> Packs(int count, const std::string& reward) {
        std::vector<ShopItemsResponse> packs;
        for (int i = 1; i <= count; ++i)
            packs.push_back(
                {._id = "pack", .rewardId = {.uniqueName = reward}, .rewardQuantity = i});
        return packs;
    }
    static bool IsChosen(std::string_view tab) { return At(tab)->Get<TabButton>()->IsSelected(); }

    static SpinResponse Wheel(int spins, double secondsLeft) {
        SpinResponse wheel{.Spinleft = spins, .nextClaim = In(secondsLeft)};
        // Slot i pays 10 + i coins, so each slot has its own sum and the wallet shows which one
        // was booked.
        for (int i = 0; i < 8; ++i)
            wheel.spinList.push_back({std::to_string(i), {.uniqueName = "VEKCOINS"}, 10 + i});
        return wheel;
    }
};

// Coins keep their count in front and stay plural even for 1. Cards drop the count, keep the
// leading space and take their plural from it: 1 gives CARD, 2 gives CARDS. A kind such as 2xPower
// shows the bare count.
TEST(DailyRewardText, NamesTheKind) {
    EXPECT_EQ(DailyLoginReward::SetRewardText("VEKCOINS", 1), "1 COINS");
    EXPECT_EQ(DailyLoginReward::SetRewardText("2xPower", 3), "3");
    EXPECT_EQ(DailyLoginReward::SetRewardText("RarePlayer", 1), " RARE CARD");
    EXPECT_EQ(DailyLoginReward::SetRewardText("ANYPLAYER", 2), " RANDOM CARDS");
}

TEST_F(ClaimsTest, TheDaysAreSortedAndOnlyTodayCanBeClaimed) {
    Open("Shortcuts/Rewards");
    const auto panel = The<DailyLoginRewardPanel>();
    panel->OnList(Reply(Days(30, 0)));
    // Of the 30 days, the sheet takes 28 and stops at day 28.
    ASSERT_EQ(At("Sheet/Days")->ChildCount(), 28);
    EXPECT_EQ(At("Sheet/Days")->Child(27)->Find("Day")->Get<ui::Label>()->Text(), "DAY 28");
    EXPECT_EQ(At("Milestones")->ChildCount(), 4);
    EXPECT_FALSE(Visible("Sheet/Claim"));

    panel->OnList(Reply(Days(0, 0)));
    EXPECT_TRUE(Shows("No rewards"));

    panel->OnList(Reply(Days(3, 2, 3)));
    // Day 1 is both claimed and expired, and the expired mark wins.
    EXPECT_TRUE(At("Sheet/Days")->Child(0)->Find("Expired")->ActiveSelf());
    EXPECT_FALSE(At("Sheet/Days")->Child(0)->Find("Claimed")->ActiveSelf());
    EXPECT_TRUE(Visible("Sheet/Next"));

    // When the countdown ends, the server's new day can be claimed.
    Drive("wait control Sheet/Claim 6");
}

TEST_F(ClaimsTest, AListThatFailedIsAskedForAtTheNextShowing) {
    Open("Shortcuts/Missions");
    The<ObjectivePanel>()->OnList(Reply(ObjectiveResponseData{}));
    EXPECT_TRUE(Shows("No missions"));
    EXPECT_FALSE(Visible("Expiry"));

    // A failed answer must not count as a list. After leaving and coming back, the mission text
    // can appear only if the page asks the server again.
    The<ObjectivePanel>()->OnList(APIResponse(true, "Connection Error"));
    Drive(
        "tap TopBar/Back\nwait control Shortcuts/Missions\ntap Shortcuts/Missions\nwait text \"Hit "
        "6 sixes\"");
    EXPECT_FALSE(IsBusy());
}

// Covers two ways of not granting: a refusal with a message, and a good reply whose status is
// false. Each ends in a notice, and after the second the claim button must be back with the wallet
// unchanged.
TEST_F(ClaimsTest, AMissionThatTheServerDidNotGrantIsNotBooked) {
    OfferMission();
    const int before = Coins();

    Drive("tap \"claim\"\nwait text \"no reward to claim\"\nwait 0.5\ntap \"OK\"\nwait 0.5");
    The<Objective>()->OnClaim(Reply(RewardResponse{.status = false}));
    Drive("wait text \"SOMETHING WENT WRONG\"\nwait 0.5\ntap \"OK\"\nwait control \"claim\"");
    EXPECT_FALSE(Shows("you have got"));
    EXPECT_EQ(Coins(), before);
}

TEST_F(ClaimsTest, AClaimThatGetsNoAnswerLeavesThePageUsable) {
    Open("Shortcuts/Rewards");
    platform::Services::GetDevice().SetNetworkCut(true);
    Drive("tap Sheet/Claim\nwait text \"No internet\"");
    // The network returns before the retry is tapped, since a retry on a cut line would fail
    // again.
    platform::Services::GetDevice().SetNetworkCut(false);
    Drive("tap \"Try again\"\nwait control Sheet/Claim 3");
    EXPECT_FALSE(IsBusy());
}

// The disk under the game's own server filled: the claim that it could not keep is told once, by
// the saved files' popup with the folder and the mend, where a notice of the server's own words
// stood over it. Another server's full disk is its own, and its words are all that is told.
TEST_F(ClaimsTest, AClaimThatTheGamesOwnServerCannotKeepIsToldInOneNotice) {
    OfferMission();
    const APIResponse refused = APIResponse::FromBody(
        R"({"error":true,"message":"The server cannot save just now: its disk is full."})", "");

    // The same refused answer is delivered twice in this test. What differs the second time is the
    // failed save noted beforehand, and that alone decides which notice is shown.
    The<Objective>()->OnClaim(refused);
    Drive("wait text \"The server cannot save just now\" 2\nwait 0.5\ntap \"OK\"\nwait 0.5");
    EXPECT_FALSE(Shows("could not save")) << "another server's disk";

    // As the game notes each refusal of its own server for a full disk.
    platform::DataFiles::NoteSaved(DamagedFilesPopup::kServerRecords);
    platform::DataFiles::NoteFailedSave(DamagedFilesPopup::kServerRecords, ENOSPC);
    The<Objective>()->OnClaim(refused);
    Drive("wait text \"The game's own server could not save what you did last\" 2\nwait 1");
    EXPECT_FALSE(Shows("The server cannot save just now")) << "a second notice";
    Drive("tap DamagedFiles/Popup/Frame/Buttons/Ok\nwait 1");
    EXPECT_FALSE(Shows("could not save")) << "told once";
    EXPECT_FALSE(IsBusy());
    Drive("wait control \"claim\" 1");
}

TEST_F(ClaimsTest, TheWheelStopsOnTheSlotThatWasWon) {
    Open("Shortcuts/Spin");
    const auto popup = The<SpinWheelPopup>();
    popup->OnList(Reply(Wheel(3, 5000)));
    // The later rounds begin with the disc where the last win left it, so the stop must be right
    // from a turned disc as well as from rest.
    for (const int slot : {5, 0, 1}) {
        const int before = Coins();
        Drive("wait control SpinButton");
        const APIResponse answer = Reply(SpinClaimResponse{std::to_string(slot), In(5000)});
        popup->SpinDataCallBack(answer);
        // The repeated answer must not pay twice: for slot 5 the wallet grows by 15, not 30.
        popup->SpinDataCallBack(answer);
        RunFor(1);
        EXPECT_FALSE((drive::sight::ControlName{"TopBar/Back"}.Find()));

        Drive("wait control Reward/Done\nwait 0.8\ntap Reward/Done\nwait control Leave");
        // Eight even slots are 45 degrees wide, 22.5 to each side of the middle, so 17 keeps the
        // stop clear of the edge.
        EXPECT_LE(math::Angle(At(fmt::format("Disc/Slot{}", slot))->Up(), kUp), 17) << slot;
        EXPECT_EQ(Coins(), before + 10 + slot);
    }
    // The 5000 seconds are 1 h 23 min 20 s, so the text holds for the first 20 seconds or so. It
    // shows once the three spins are used up.
    EXPECT_TRUE(Shows("01h:23m"));
}

TEST_F(ClaimsTest, TheWheelRecoversItsButton) {
    Open("Shortcuts/Spin");
    const auto popup = The<SpinWheelPopup>();
    // A slot that is not on the wheel gives nothing to stop at, so the disc goes back to angle 0
    // and the button returns.
    popup->SpinDataCallBack(Reply(SpinClaimResponse{"no such slot"}));
    RunFor(2);
    EXPECT_EQ(At("Wheel/Disc")->LocalEulerAngles().z, 0);
    Drive("wait control SpinButton 1");

    popup->SpinDataCallBack(APIResponse::Unreadable());
    Drive("wait text \"answer could not be read\" 1\ntap \"OK\"\nwait control SpinButton 1");

    // Closed during a countdown, and opened when a spin has come.
    popup->OnList(Reply(Wheel(0, 90)));
    // The 90 seconds start at 01m:30, so the text 01m:2 matches any second from 29 down to 20.
    Drive(
        "wait text \"01m:2\"\nwait 1\ntap Leave\nwait control Shortcuts/Spin\ntap Shortcuts/Spin");
    Drive("wait control SpinButton");

    // Left open to the end of the countdown.
    popup->OnList(Reply(Wheel(0, 3)));
    Drive("wait 1\nwait control SpinButton 4\nwait text \"SPIN LEFT : 1\"");
}

TEST_F(ClaimsTest, TheStoreShowsOnlyTheSectionsThatHaveItems) {
    Open("BottomBar/Shop");
    const auto store = The<StorePanel>();
    EXPECT_TRUE(IsChosen("OffersTab"));

    // The chosen tab has to move when its section is hidden, here from offers to coins, the one
    // section with items.
    store->OnList(Reply(ShopResponseData{.coins = Packs(2, "VEKCOINS")}));
    EXPECT_FALSE(Shows("Shop is empty"));
    EXPECT_FALSE(Visible("OffersTab"));
    EXPECT_TRUE(IsChosen("CoinsTab"));

    // Four packs all fit in the row. Of 13, four go to the grid and nine stay in the row. Going
    // from one list to the next also shows that old cards are cleared, including the coins of the
    // list before.
    for (const auto& [packs, inGrid] : {std::pair{4, 0}, {13, 4}}) {
        store->OnList(Reply(ShopResponseData{.gems = Packs(packs, "VEKGEMS")}));
        EXPECT_EQ(At("GemGrid")->ChildCount(), inGrid);
        EXPECT_EQ(At("Content/Gems")->ChildCount(), packs - inGrid);
        EXPECT_EQ(At("Content/Coins")->ChildCount(), 0);
        // The grid's small cards and the row's large ones each have their own plate.
        for (const auto& [shelf, plate] :
             {std::pair{"GemGrid", "UI/Plates/Aqua"}, {"Content/Gems", "UI/Plates/Teal"}}) {
            for (const Ref<Node>& card : At(shelf)->Children())
                EXPECT_EQ(card->Get<ui::Image>()->GetSprite().Path(), plate) << shelf;
        }
    }

    store->OnList(Reply(ShopResponseData{}));
    EXPECT_TRUE(Shows("Shop is empty"));
}

TEST_F(ClaimsTest, TheStoresTabsKeepInStepWithItsRow) {
    Open("GemCounter");
    EXPECT_TRUE(IsChosen("GemsTab"));
    Drive("tap CoinsTab\nwait 1");
    EXPECT_TRUE(IsChosen("CoinsTab"));
    EXPECT_NEAR(At("CoinsHeader")->Position().x, 60, 30);

    // Two long drags to the right bring the row back to its start, and the tab must follow the
    // scrolling although no tab was tapped.
    Drive("drag 100 300 1200 300\ndrag 100 300 1200 300\nwait 2");
    EXPECT_TRUE(IsChosen("OffersTab"));
    EXPECT_FALSE(IsChosen("CoinsTab"));

    Drive("tap CoinCounter\nwait 0.5");
    EXPECT_TRUE(IsChosen("CoinsTab"));
}

TEST_F(ClaimsTest, EachFreeCardKeepsItsOwnOffer) {
    Open("BottomBar/Shop");
    const auto store = The<StorePanel>();
    store->OnList(Reply(ShopResponseData{.offers = Packs(5, "VEKGEMS")}));
    EXPECT_EQ(TextAt("Offer2/Quantity"), "2");

    // This list covers the first two cards, which now wait for the claim time. Offer3 lies beyond
    // it and keeps its offer and its open button.
    store->OnOffers(Reply(ShopResponseData{.offers = Packs(2, "VEKGEMS"), .nextClaimTime = In(3)}));
    EXPECT_FALSE(Visible("Offer2/Open"));
    EXPECT_TRUE(Visible("Offer3/Open"));

    // The countdown's end brings the server's list, which has one offer.
    Drive("wait control Offer1/Open 6");
    EXPECT_EQ(TextAt("Offer1/Quantity"), "150");
    // The server's single offer changes card 1, while card 3 still holds the quantity 3 from the
    // first list of five.
    EXPECT_EQ(TextAt("Offer3/Quantity"), "3");
}

}  // namespace
}  // namespace game

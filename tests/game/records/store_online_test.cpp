/*
 * Drives the store's posts against a fake backend and checks what the records, the events and the
 * popup show after each reply. A test sets the server's answer, calls the store and then lets time
 * run until the reply has been handled; the answer has to be in place before that run. Refusals
 * and incomplete replies are mixed with successes, so that a record changed too early or an event
 * raised twice shows up.
 */
#include <gmock/gmock.h>

#include "game/backend/fake_backend_test.h"
#include "support/session_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class StoreOnlineTest : public FakeBackendTest {
protected:
    // The refusal travels in the body of a reply with status 200, so the store has to read the
    // error flag and not just the status.
    void Refuse() { server.Answer(Reply{200, R"({"error":true,"message":"Not today"})"}); }
    void Settle() { RunOnlineFor(2.5f); }
};

TEST_F(StoreOnlineTest, AKitBagGoesRoundItsSlotAndIsNotLostToAFailedPost) {
    Store().ChangeUser([](ORVA_UserData& user) { user.kitBagData.emplace(); });
    std::vector<std::string> opened;
    Store().OnKitbagReleased.Add([&](const std::string& id) { opened.push_back(id); });

    Store().AddNewKitBag("gold");
    EXPECT_THAT(Opened(Sent()), HasSubstr("gold"));
    Store().Start_Kitbag_Unlocking(0, "2031-03-01T09:30:00.000Z");
    Store().ReduceKitBagTimer(0, TimeSpan::FromSeconds(3600));
    EXPECT_EQ(Store().KitBagUnlockTimeAtSlot(0).ToString(), "2031-03-01T08:30:00.000Z");
    Store().Set_Kitbag_Is_Ready(0);
    // Index 4 holds no bag: the call must return without disturbing slot 0.
    Store().Set_Kitbag_Is_Ready(4);
    Settle();

    // Listening starts after the set-up has settled, so that updates from adding and unlocking the
    // bag are not recorded.
    std::vector<KitBagSlotStatus> seen;
    Store().OnKitbagDataUpdate.Add([&] { seen.push_back(Store().KitBagSlotStatusAtSlot(0)); });
    Refuse();
    Store().Open_KitbagSlot_With_Cash(5, 0);
    EXPECT_EQ(Store().totalKitSlotsEmpty(), 4);
    Settle();
    EXPECT_TRUE(opened.empty());

    server.Answer(Success("{}"));
    Store().KitBagCleared(0);
    Settle();
    // After the refused opening the bag is still there and Ready; the accepted clearing empties
    // the slot and releases its id, once.
    EXPECT_THAT(seen, ElementsAre(KitBagSlotStatus::Ready, KitBagSlotStatus::Empty));
    EXPECT_THAT(opened, ElementsAre("gold"));
}

TEST_F(StoreOnlineTest, ANameChangesOnlyOnceTheServerAgrees) {
    Store().SetUserData({._id = "me", .flagId = "IN"});
    // Gathers the callbacks of both attempts, so one that ran twice, or beside its opposite, would
    // spoil the text.
    std::string outcome;
    const auto rename = [&] {
        Store().UpdateUserName("Asha", [&] { outcome += "no "; }, [&] { outcome += "yes"; });
        Settle();
    };
    Refuse();
    rename();
    EXPECT_EQ(TextOf("Popup/Content"), "Not today");
    EXPECT_EQ(Store().GetMyNickName(), "");
    server.Answer(Success("{}"));
    rename();
    EXPECT_EQ(Store().GetMyNickName(), "Asha");
    EXPECT_EQ(outcome, "no yes");
}

TEST_F(StoreOnlineTest, AnUpgradeEndsInExactlyOneSuccessOrFailure) {
    const PlayerCard master = MasterCard("BA-RK-1", CardLevel::Common);
    Store().SetConfigData({.vrdPlayerCards = {master}});
    const auto card = std::make_shared<UserPlayerCard>(OwnedCard("BA-RK-1", 1));
    card->playerCard = master;
    std::vector<std::string> events;
    Store().OnCardUpgrade_Failed.Add([&](const std::string& why) { events.push_back(why); });
    Store().OnCardUpgrade_Successfull.Add([&](const auto& upgraded) {
        // Compares the pointers, not the contents: the first path upgrades the caller's card in
        // place, the second gets a copy and reports another object.
        events.push_back(fmt::format("{} {}", upgraded == card ? "same" : "new",
                                     upgraded->skillProps.bt_perf_fast));
    });

    // The first payload has a level but no cards or coins and counts as a failure; the second is
    // complete.
    for (const auto payload :
         {R"({"newLevel":2})", R"({"newLevel":2,"upgradable_cards":{},"availableCoins":70})"}) {
        server.Answer(Success(payload));
        Store().UpgradeplayerCard_NVRD(card);
        Settle();
    }
    // The configuration knows only BA-RK-1, so a reply that upgrades BA-RK-9 finds no master card
    // and fails.
    for (const auto code : {"BA-RK-1", "BA-RK-9"}) {
        server.Answer(Success(fmt::format(R"({{"balance":"4","upgraded_card":{}}})",
                                          json::Write(OwnedCard(code, 3)))));
        Store().UpgradeplayerCard_VRD(*card);
        Settle();
    }
    Refuse();
    Store().UpgradeplayerCard_VRD(*card);
    Settle();
    EXPECT_THAT(events, ElementsAre("Failed to Upgrade", "same 43", "new 46", "Failed to Upgrade",
                                    "Not today"));
    EXPECT_EQ(Store().User().nonVrdWallet.coins, 70);
}

}  // namespace
}  // namespace game

// A stand-in in front of the real server holds the shop's claims, as a server that hangs on one
// path does. After a few seconds the player reads that the server is slow and may stop waiting;
// the claim that reaches the server after that counts once, and nothing pops up a minute later.

#include "game/multiplayer/bad_line.h"
#include "game/multiplayer/online_test.h"
#include "game/session/store/data_bank_manager.h"
#include "support/spoiling_proxy.h"

namespace game {
namespace {

class SlowServerTest : public OnlineTest {
protected:
    void SetUp() override {
        user = NewAccount("slow");
        options.game.serverUrl = FrontUrl();
        Drive(
            "wait scene MainScene_NFTMode 60\nwait control Sheet/Claim 20\ntap TopBar/Back\ntap "
            "\"Shop\"\ntap OffersTab\nwait control Offer1/Open");
    }

    static bool IsBusy() { return FindNode("StumpLoader") != nullptr; }
    virtual std::string FrontUrl() const { return line.url; }

    BadLine line{server.url};
    Account user;
};

/// A stand-in that never answers a claim at all, which then ends at the request's time-out.
class SilentServerTest : public SlowServerTest {
protected:
    std::string FrontUrl() const override { return proxy.Url(); }

    SpoilingProxy proxy{server.url};
};

TEST_F(SlowServerTest, AGiftThatThePlayerStoppedWaitingForCountsOnce) {
    const Json offer = user.api.Get("v2/nonvrd/user/shop").Ok()["offers"].AsArray().at(0);
    const int before = user.Coins();
    line.Hold("/claim");
    // In real time: the stepped clock would stand still while the claim hangs.
    Drive("speed 5\ntap Offer1/Open\nwait 2");
    EXPECT_TRUE(IsBusy());
    EXPECT_FALSE(Shows("slow to answer")) << "a short wait needs no words";

    Drive("wait text \"slow to answer\" 6\nkey press Escape\nwait control TopBar/Back 1");
    EXPECT_FALSE(IsBusy());
    EXPECT_FALSE(Shows("NOTICE"));
    EXPECT_EQ(user.Coins(), before) << "the claim has not reached the server yet";

    line.Release();
    const int after = before + offer["rewardQuantity"].AsInt();
    EXPECT_TRUE(RunUntil(
        [&] { return DataBankManager::Instance()->User().nonVrdWallet.coins == after; }, 10));
    EXPECT_EQ(user.Coins(), after);
    Drive("wait text \"Next gift in\" 5");

    Drive("wait 65\nspeed 0");
    EXPECT_FALSE(Shows("NOTICE"));
    EXPECT_FALSE(Shows("Connection Error"));
    EXPECT_TRUE(user.api.Get("v2/nonvrd/user/shop/" + offer["_id"].AsString() + "/claim").error);
    EXPECT_EQ(user.Coins(), after);
}

// A claim that never gets through ends at its time-out without a word: the player stopped waiting.
TEST_F(SilentServerTest, AGiftThatNeverGetsThroughEndsWithoutAWord) {
    const int before = user.Coins();
    proxy.Spoil("/claim", {.manner = SpoilingProxy::Reply::Manner::Silence});
    Drive("speed 5\ntap Offer1/Open\nwait control \"Stop waiting\" 8\ntap \"Stop waiting\"");
    Drive("wait control TopBar/Back 1\nwait 65\nspeed 0");
    EXPECT_FALSE(Shows("NOTICE"));
    EXPECT_FALSE(Shows("Connection Error"));
    EXPECT_EQ(user.Coins(), before);
    EXPECT_EQ(DataBankManager::Instance()->User().nonVrdWallet.coins, before);
}

}  // namespace
}  // namespace game

// The home's requests meet answers that cannot be read, from a stand-in in front of the real
// server. Whatever the player asked for, he is told so in words, and the wallet is asked for
// again: the server may have paid.

#include <algorithm>

#include "engine/ui/button.h"
#include "game/multiplayer/online_test.h"
#include "game/session/net/api_response.h"
#include "game/session/store/data_bank_manager.h"
#include "support/spoiling_proxy.h"

namespace game {
namespace {

using Reply = SpoilingProxy::Reply;

struct SpoiledRequest {
    const char* name;
    /// From the home screen, with the daily rewards open, up to the tap that sends the request.
    const char* steps;
    const char* path;
    Reply reply;
    /// The server has the request and answers it, but the answer comes spoiled.
    bool reachesServer = false;
    /// A page of the list that shows in its place as if it were true.
    const char* wrongState = "";
    /// A button that offers what the request may have spent, not offered once the server has
    /// been asked again.
    const char* spentButton = "";
    /// The top bar shows the free coins; the duels' bar shows the tradeable wallet.
    bool showsCoins = true;

    friend void PrintTo(const SpoiledRequest& spoiled, std::ostream* out) { *out << spoiled.name; }
};

constexpr auto kCutShort = Reply::Manner::CutShort;

const SpoiledRequest kSpoiledRequests[] = {
    {"HalfAnswerToAPurchase",
     "tap TopBar/Back\ntap \"Shop\"\ntap CoinsTab\nwait control \"15\"\ntap \"15\"",
     "/claim",
     {.manner = kCutShort},
     true},
    {"HtmlToADailyReward",
     "wait control Sheet/Claim\ntap Sheet/Claim",
     "rewardlist/claim",
     {200, "<html><body>Bad gateway</body></html>"},
     true},
    {"EmptyAnswerToASpin",
     "tap TopBar/Back\nwait control Shortcuts/Spin\ntap Shortcuts/Spin\nwait control "
     "SpinButton\ntap SpinButton",
     "spinwheel/claim",
     {200, ""}},
    {"NoMembersForTheStore",
     "tap TopBar/Back\ntap \"Shop\"",
     "user/shop",
     {200, "{}"},
     false,
     "Shop is empty"},
    {"GarbageForTheInbox",
     "tap TopBar/Back\ntap Tools/Inbox",
     "notificationList",
     {200, "\x01\x02garbage"},
     false,
     "No messages"},
    {"ListForTheSeasonBoard",
     "tap TopBar/Back\ntap Shortcuts/Ranks",
     "nonvrd/user/leaderboard/all",
     {200, "[]"},
     false,
     "Play a stadium match"},
    {"EmptyAnswerForTheTradeableBoards",
     "tap TopBar/Back\ntap Tradeable\nwait control Shortcuts/Leaderboard\ntap "
     "Shortcuts/Leaderboard",
     "getpotsname",
     {200, ""},
     false,
     "Nobody is on this leaderboard"},
    {"HtmlForTheSeasonBefore",
     "tap TopBar/Back\ntap Shortcuts/Ranks\nwait control Buttons/Previous\ntap Buttons/Previous",
     "previous=true",
     {200, "<html>Bad gateway</html>"},
     false,
     "Nobody played last season"},
    {"CutAnswerForMyWinnings",
     "setting key_CanLoadWinning 1\nscene NFT_TournamentScene",
     "potwinnings",
     {.manner = kCutShort},
     true,
     "No winnings here yet"},
    {"HtmlForTheDuels",
     "scene OneVsOne",
     "getpots",
     {200, "<html>Bad gateway</html>"},
     false,
     "There are no duels",
     "",
     false},
    {"GarbageForTheFreeCards",
     "tap TopBar/Back\ntap MyTeam\nwait control FreeCards\ntap FreeCards",
     "filterNfts",
     {200, "\x01garbage"}},
    {"ListForTheUpgrades",
     "tap TopBar/Back\ntap MyTeam\nwait control TradeableCards\ntap TradeableCards\nwait control "
     "Upgrades/Closed\ntap Upgrades/Closed",
     "upgradeList",
     {200, "[1, 2]"}},
    {"HalfAnswerToTheFreeGift",
     "tap TopBar/Back\ntap \"Shop\"\ntap OffersTab\nwait control Offer1/Open\ntap Offer1/Open",
     "/claim",
     {.manner = kCutShort},
     true,
     "",
     "Offer1/Open"},
};

class UnreadableAnswerTest : public OnlineTest, public testing::WithParamInterface<SpoiledRequest> {
protected:
    void SetUp() override {
        user = NewAccount("una");
        options.game.serverUrl = proxy.Url();
        Drive("wait scene MainScene_NFTMode 60\nwait control Sheet/Claim 20");
    }

    static DataBankManager& Store() { return *DataBankManager::Instance(); }

    SpoilingProxy proxy{server.url};
    Account user;
};

TEST_P(UnreadableAnswerTest, ThePlayerIsToldAndTheWalletIsTheServers) {
    const SpoiledRequest& spoiled = GetParam();
    proxy.Spoil(spoiled.path, spoiled.reply, spoiled.reachesServer);
    proxy.TakeTargets();
    Drive(spoiled.steps);
    Drive(fmt::format("wait text \"{}\" 20", APIResponse::kUnreadable));
    if (*spoiled.wrongState) EXPECT_FALSE(Shows(spoiled.wrongState));

    proxy.Mend();
    Drive("tap \"OK\"\nwait 3");
    const std::vector<std::string> targets = proxy.TakeTargets();
    const auto spoiledAt = std::ranges::find_if(
        targets, [&](const std::string& target) { return text::Contains(target, spoiled.path); });
    ASSERT_NE(spoiledAt, targets.end());
    for (const char* wallet : {"user/find", "coins/details"}) {
        EXPECT_TRUE(std::any_of(spoiledAt, targets.end(), [&](const std::string& target) {
            return text::Contains(target, wallet);
        })) << wallet;
    }
    const Json wallet = user.User()["nonVrdWallet"];
    EXPECT_EQ(Store().User().nonVrdWallet.coins, wallet["coins"].AsInt());
    EXPECT_EQ(Store().User().nonVrdWallet.gems, wallet["gems"].AsInt());
    if (spoiled.showsCoins) EXPECT_TRUE(Shows(fmt::format("{}", wallet["coins"].AsInt())));
    if (*spoiled.spentButton) {
        const Ref<Node> button = FindNode(spoiled.spentButton, Inactive::Include);
        ASSERT_TRUE(button);
        EXPECT_FALSE(button->ActiveInHierarchy() && button->Get<ui::Button>()->IsUsable());
    }
}

INSTANTIATE_TEST_SUITE_P(Home, UnreadableAnswerTest, testing::ValuesIn(kSpoiledRequests),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace game

#include "server/prelude.h"
#include "server/server_test.h"

namespace {

class Economy : public ServerTest {
protected:
    /// How much the player has of what a reward's `uniqueName` names.
    static int Held(const ApiClient& client, const std::string& name) {
        if (name == "VEKCOINS") return Coins(client);
        if (name == "VEKGEMS") return Gems(client);
        if (name == "2XPOWER") return User(client)["nonVrd2xPowerup"].AsInt();
        int copies = 0;
        for (const Json& card : FreeCards(client))
            copies += 1 + card["upgradable_cards"]["user_owned"].AsInt();
        return copies;
    }

    static engine::json::Array FreeCards(const ApiClient& client, const std::string& filter = "") {
        return client.Get("v2/nonvrd/user/filterNfts?type=1&length=100" + filter)["data"].AsArray();
    }

    static int Claims(const ApiClient& client, const std::string& path) {
        return Race(client, client.Request("GET", "v2/nonvrd/" + path));
    }

    const ApiClient guest = Guest();
};

TEST_F(Economy, EveryDailyRewardGrantsWhatItListsOnce) {
    for (int day = 0; day < 29; ++day, Advance(24h)) {
        SCOPED_TRACE(day);
        const Json days = guest.Get("v2/nonvrd/user/continous/rewardlist")["responseData"];
        const Json& today = days.AsArray().at(day % 28);
        ASSERT_EQ(today["isToday"], true);
        if (day == 3) continue;
        if (day == 4) EXPECT_EQ(days.AsArray().at(3)["isExpired"], true);

        const std::string name = today["rewardId"]["uniqueName"].AsString();
        const int before = Held(guest, name);
        EXPECT_EQ(guest.Get("v2/nonvrd/user/indicator")["isPendingRewards"], true);
        EXPECT_EQ(Claims(guest, "user/continous/rewardlist/claim"), 1);
        EXPECT_EQ(Held(guest, name), before + today["rewardCount"].AsInt());
        EXPECT_EQ(guest.Get("v2/nonvrd/user/indicator")["isPendingRewards"], false);
    }
}

TEST_F(Economy, TimedClaimsWorkOnceUntilTheirTimeHasPassed) {
    for (const char* path :
         {"spinwheel/claim", "freeKitRewards/claim", "user/shop/free-coins/claim"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Claims(guest, path), 1);
        Advance(1h);
        EXPECT_EQ(Claims(guest, path), 0);
        Advance(23h);
        EXPECT_EQ(Claims(guest, path), 1);
    }
}

// A player's clock set back a day, on a year and back again: one reward a calendar day, and a
// clock behind the last claim waits for the day after it, as the list and the badges say.
TEST_F(Economy, ADailyRewardIsClaimedOnceADayWhateverTheClockDid) {
    const std::string claim = "user/continous/rewardlist/claim";
    struct Listed {
        int today = 0;
        std::vector<int> claimed;
    };
    const auto listed = [&] {
        Listed days;
        const Json list = guest.Get("v2/nonvrd/user/continous/rewardlist").Ok();
        for (const Json& day : list["responseData"].AsArray()) {
            if (day["isToday"] == true) days.today = day["day"].AsInt();
            if (day["isClaimed"] == true) days.claimed.push_back(day["day"].AsInt());
        }
        return days;
    };
    const auto unlocksAt = [&] {
        return guest.Get("v2/nonvrd/user/continous/rewardlist")["nextUnlocksAt"].AsString();
    };
    // Back behind the last claim, the run stands where that claim left it: its day claimed alone.
    const auto waitsAfterTheLastClaim = [&](const std::string& nextDay) {
        EXPECT_EQ(Claims(guest, claim), 0);
        const Listed days = listed();
        EXPECT_EQ(days.claimed, std::vector{days.today});
        EXPECT_EQ(unlocksAt(), nextDay);
        const Json badges = guest.Get("v2/nonvrd/user/indicator").Ok();
        EXPECT_EQ(badges["isPendingRewards"], false);
        EXPECT_EQ(badges["isPendingContinousRewards"], nextDay);
    };
    constexpr auto kYear = 365 * 24h;
    const std::string afterFirstDay = server::NextMidnight(Now()).ToString();

    EXPECT_EQ(Claims(guest, claim), 1);
    Advance(-24h);
    waitsAfterTheLastClaim(afterFirstDay);

    Advance(24h + kYear);
    EXPECT_TRUE(listed().claimed.empty()) << "the day before was missed";
    EXPECT_EQ(Claims(guest, claim), 1);
    const std::string afterLastClaim = server::NextMidnight(Now()).ToString();

    for (const auto step : {-kYear, 0h, 24h}) {
        Advance(step);
        SCOPED_TRACE(Now().ToString());
        waitsAfterTheLastClaim(afterLastClaim);
    }
}

// A claim made while the clock stood a year ahead locks the next one for one period at most
// once the clock is right again, from the first answer that the server gives then (the home's
// badges).
TEST_F(Economy, ATimedClaimMadeAheadOfTheClockWaitsOnePeriodAtMost) {
    constexpr auto kYear = 365 * 24h;
    // Their periods in the game data.
    for (const auto& [path, period] : {std::pair{"spinwheel/claim", 24h},
                                       {"freeKitRewards/claim", 4h},
                                       {"user/shop/free-coins/claim", 6h}}) {
        SCOPED_TRACE(path);
        Advance(kYear);
        EXPECT_EQ(Claims(guest, path), 1);
        Advance(-kYear);
        guest.Get("v2/nonvrd/user/indicator").Ok();
        EXPECT_EQ(Claims(guest, path), 0);
        Advance(period - 1min);
        EXPECT_EQ(Claims(guest, path), 0);
        Advance(1min);
        EXPECT_EQ(Claims(guest, path), 1);
    }
}

TEST_F(Economy, TheWheelGrantsTheSlotThatItNames) {
    for (int spin = 0; spin < 12; ++spin, Advance(24h)) {
        const Json wheel = guest.Get("v2/nonvrd/spinwheel/list").Ok();
        EXPECT_FALSE(wheel.Contains("nextClaim"));
        std::vector<int> before;
        const auto& slots = wheel["spinList"].AsArray();
        for (const Json& slot : slots)
            before.push_back(Held(guest, slot["rewardId"]["uniqueName"].AsString()));

        const Json result = guest.Get("v2/nonvrd/spinwheel/claim").Ok();
        const auto won = std::ranges::find(slots, result["selectedId"],
                                           [](const Json& slot) { return slot["_id"]; });
        ASSERT_NE(won, slots.end());
        const std::string name = (*won)["rewardId"]["uniqueName"].AsString();
        EXPECT_EQ(Held(guest, name), before[won - slots.begin()] + (*won)["rewardAmount"].AsInt());
        EXPECT_EQ(result.Contains("cardDetails"), name.ends_with("PLAYER"));
    }
}

TEST_F(Economy, MissionsFollowTodaysMatches) {
    const std::string claim = "user/objectiveReward/win-two/claim";
    PlayBot(guest, kStadium, Innings(true));
    Advance(24h);
    PlayBot(guest, kStadium, Innings(true));
    EXPECT_EQ(Claims(guest, claim), 0);

    PlayBot(guest, kStadium, Innings(true));
    const int gems = Gems(guest);
    EXPECT_EQ(guest.Get("v2/nonvrd/user/indicator")["isPendingMissions"], true);
    EXPECT_EQ(Claims(guest, claim), 1);
    EXPECT_EQ(Gems(guest), gems + 8);
}

TEST_F(Economy, TheShopSellsWhatItShowsWhileTheMoneyLasts) {
    const Json shop = guest.Get("v2/nonvrd/user/shop").Ok();
    const Json& rare = shop["cards"].AsArray().at(1);
    const std::string claim = "user/shop/" + rare["_id"].AsString() + "/claim";
    const Json bought = guest.Get("v2/nonvrd/" + claim)["cardDetails"];
    EXPECT_EQ(bought["cardId"], rare["playerId"]["unique_id"]);
    EXPECT_EQ(bought["isNewCard"], true);
    EXPECT_EQ(Claims(guest, claim), 1);
    EXPECT_EQ(Coins(guest), 1000 - 2 * rare["payableQuantity"].AsInt());

    EXPECT_THAT(guest.Get("v2/nonvrd/user/shop/gem-vault/claim"), IsRefusedWith("not for sale"));
    Advance(24h);
    EXPECT_THAT(guest.Get("v2/nonvrd/" + claim), IsRefusedWith("not for sale"));
}

TEST_F(Economy, KitBagsFillFourSlotsAndOpenByTimeOrGems) {
    for (int win = 1; win <= 5; ++win) {
        EXPECT_EQ(PlayBot(guest, kStadium, Innings(true))["kitBagData"]["status"], win <= 4);
    }
    const Json slots = guest.Get("v2/nonvrd/user/kitbag/availableKitbags").Ok();
    EXPECT_EQ(slots["isFilled"], true);
    const auto unlock = [&](const Json& slot, const char* how) {
        return guest.Request("POST", "v2/nonvrd/user/kitbag/getCards",
                             guest.Body({{"kitbagId", slot["_id"]}, {"unlockType", how}}));
    };

    const Json& waited = slots["slotDetails"].AsArray()[0];
    const Json started = guest.Send(unlock(waited, "time")).Ok();
    EXPECT_EQ(started["isTimerStarted"], true);
    EXPECT_FALSE(started.Contains("availableCards"));
    Advance((waited["unlockTimeInSecs"].AsInt() - 1) * 1s);
    EXPECT_EQ(guest.Send(unlock(waited, "time")).Ok(), started);
    Advance(1s);
    int copies = Held(guest, "cards");
    for (const auto& [grade, count] : waited["cardQuantity"].AsObject()) copies += count.AsInt();
    EXPECT_EQ(Race(guest, unlock(waited, "time")), 1);
    EXPECT_EQ(Held(guest, "cards"), copies);

    const Json& hurried = slots["slotDetails"].AsArray()[1];
    const int gems = Gems(guest);
    EXPECT_EQ(Race(guest, unlock(hurried, "coin")), 1);
    EXPECT_EQ(Gems(guest), gems - hurried["unlockNowAmount"].AsInt());
}

TEST_F(Economy, AnUpgradeSpendsCopiesAndCoins) {
    const std::string upgrade = "v2/nonvrd/upgrade/cards/";
    EXPECT_THAT(guest.Get(upgrade + FreeCards(guest)[0]["orva_id"].AsString()),
                IsRefusedWith("copies"));

    const Json offer = guest.Get("v2/nonvrd/user/shop")["cards"].AsArray().at(0);
    guest.Get("v2/nonvrd/user/shop/" + offer["_id"].AsString() + "/claim").Ok();
    const Json card =
        FreeCards(guest, "&name=" + protocol::PercentEncode(offer["playerId"]["name"].AsString()))
            .at(0);
    const int coins = Coins(guest);
    const Json upgraded = guest.Get(upgrade + card["orva_id"].AsString()).Ok();
    EXPECT_EQ(upgraded["newLevel"], 2);
    EXPECT_EQ(upgraded["availableCoins"], coins - 20);
    EXPECT_EQ(upgraded["upgradable_cards"]["user_owned"],
              card["upgradable_cards"]["user_owned"].AsInt() - 2);
    EXPECT_EQ(FreeCards(guest, "&sort_by=level").at(0)["_id"], card["_id"]);
}

TEST_F(Economy, TheWelcomeBagOpensOnceAndFeedsTradeableUpgrades) {
    const ApiClient member = Member();
    const Form welcome{{"kitbag_id", "vrd-welcome"}};
    EXPECT_THAT(guest.Post("v1/user/kitbag", welcome), IsRefusedWith("don't have"));
    EXPECT_EQ(Race(member, member.Request("POST", "v1/user/kitbag", member.Body(welcome))), 1);

    const Json cards = User(member)["vrd_allCardsData"];
    const auto ready = std::ranges::find_if(cards.AsArray(), [](const Json& card) {
        return card["level"] == 1 && card["upgradable_cards"]["user_owned"].AsInt() >= 2;
    });
    ASSERT_NE(ready, cards.AsArray().end());
    const int points = Points(member);
    const Json upgraded = member.Post("v1/user/nft/upgrade", {{"from", (*ready)["orva_id"]}}).Ok();
    EXPECT_EQ(upgraded["upgraded_card"]["cardProperties"]["currentLevel"], 2);
    EXPECT_EQ(upgraded["balance"], std::to_string(points - 200));
}

TEST_F(Economy, ATeamStaysOneBatsmanFirstAndUpToThreeBowlers) {
    const Json team = User(guest)["nonVrdTeam"];
    const std::string batsman = team.AsArray()[0]["_id"].AsString();
    const std::string bowler = team.AsArray()[1]["_id"].AsString();
    const std::string path = "v2/nonvrd/user/";
    EXPECT_TRUE(guest.Post(path + "setTeamData", {{"playerId", bowler}}).error);
    EXPECT_TRUE(guest.Get(path + "myteam/swapPlayer/" + bowler + "/" + batsman).error);

    guest.Get(path + "myteam/removePlayer/" + batsman).Ok();
    EXPECT_THAT(Authorise(guest, {{"pot_id", kStadium}}), IsRefusedWith("needs a batsman"));
    guest.Post(path + "setTeamData", {{"playerId", batsman}}).Ok();
    EXPECT_EQ(User(guest)["nonVrdTeam"], team);
}

TEST_F(Economy, ATradeableTeamIsSavedByItsIdsAlone) {
    const ApiClient member = Member();
    const Json page = member.Get("v1/user/filterNfts?type=1&player_role=bowler&length=3").Ok();
    const Json next = member
                          .Read(platform::HttpClient::SendBlocking(
                              {.url = page["next_page_url"].AsString(),
                               .headers = member.Request("GET", "").headers}))
                          .Ok();
    EXPECT_EQ(next["from"], 4);

    const Json real = next["data"].AsArray().at(0);
    Json forged = real;
    forged.Set("level", 15);
    const Json sent = engine::json::Array{Form{{"orva_id", ""}}, forged};
    member
        .Post("v1/user/update/teamPlayer",
              {{"vrd_myTeamData", sent.Dump()}, {"vrd_myTeamBatData", "{}"}})
        .Ok();
    const Json saved = member.Get("v1/user/myteam?type=vrd").Ok();
    EXPECT_EQ(saved["vrd_myTeamData"].AsArray().back(), real);
    EXPECT_EQ(saved["vrd_myTeamBatData"]["orva_id"], "");
}

}  // namespace

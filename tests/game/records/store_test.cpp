/*
 * Exercises the session's store without a server: its records, wallet, experience, kit bags, shot
 * cards, shared links and catalogue, together with the rating and bat loaders built from their own
 * prefabs. Most cases change the configuration or user, hand it to the store and then compare what
 * its getters, events or scene objects give. An edit to a local record does nothing until it is
 * saved, so the order of edit, save and question matters throughout.
 */
#include <gmock/gmock.h>

#include "engine/render/renderer.h"
#include "game/batting/outcome/special_shot_set.h"
#include "game/foundation/assets/bat_asset_loader.h"
#include "game/foundation/players/match_player.h"
#include "game/foundation/util/utils.h"
#include "game/multiplayer/records/mmr_info.h"
#include "game/session/records/card_replies.h"
#include "game/session/records/store_catalogue.h"
#include "platform/device/device.h"
#include "platform/services.h"
#include "support/session_test.h"

namespace game {
namespace {

using StoreTest = SessionTest;
using testing::ElementsAre;

// Puts a special shot set into the scene as a component. The shot test never passes it to the
// store, which has to find it by itself.
class ShotHolder : public Behaviour, public SpecialShotSet {
    REFLECT(ShotHolder);
};
REGISTER(ShotHolder);

TEST_F(StoreTest, KeepsItsRecordsFromCopiesAndFromASecondStore) {
    ORVA_UserData copy = Store().GetUserData();
    copy.nickName = "Asha";
    EXPECT_EQ(Store().GetMyNickName(), "");
    Store().SaveUserData(copy);
    Build(R"(<Node prefab="Session/Store"/>)");
    Step(2);
    // Inactive objects are counted too, so a second store that was merely switched off would fail
    // here. The one left must still hold the saved records.
    EXPECT_EQ(FindAllByType<DataBankManager>(Inactive::Include).size(), 1);
    EXPECT_EQ(json::Write(Store().User()), json::Write(copy));
}

TEST_F(StoreTest, LoadsTheLooksOfTheBuiltContent) {
    Step();
    EXPECT_THAT(Store().GetPlayerCustomizationData("BA-RK-1").value().skullId,
                testing::StartsWith("S"));
    const auto& jerseys = Store().GetJerseyNames();
    EXPECT_EQ(std::ranges::count(jerseys, "Cyborg"), 1);
    EXPECT_EQ(std::ranges::count(jerseys, "IND"), 0);
    // The name is drawn at random, so one draw could miss "Default" by luck; fifty make that
    // unlikely.
    for (int i = 0; i < 50; ++i) EXPECT_NE(Store().GetRandomJerseyName(), "Default");
}

TEST_F(StoreTest, CountsBallsAndKeepsTheWalletAboveZero) {
    for (const int runs : {4, 4, 5, 7, -1, -6, 0}) Store().SetMatchStats(runs);
    // The map is compared whole. Seven balls give only 2 + 1 + 2 counts, so two of them must leave
    // no entry at all, not even a zero.
    EXPECT_EQ(Store().currentGameStats,
              (std::map<StatsKey, int>{
                  {StatsKey::Boundary, 2}, {StatsKey::DotBalls, 1}, {StatsKey::Wickets, 2}}));

    std::vector<int> seen;
    DataBankManager::OnNonVrdWalletUpdated.Add(
        &Store(), [&] { seen.push_back(Store().User().nonVrdWallet.gems); });
    // The argument is the new balance and not a change: adding -5 to 12 would give 7, but the
    // listener sees 0, since a negative balance is raised to zero.
    Store().UpdateGems(12);
    Store().UpdateGems(-5);
    EXPECT_THAT(seen, ElementsAre(12, 0));
}

TEST_F(StoreTest, LevelsUpOneStepAtATime) {
    config.levelUpConfig.levelUpXps = {0, 100, 250, 400};
    user.nvrd_level = 2;
    user.current_nvrd_xps = 950;
    Save();
    // Level 6 lies beyond the four entries of the table, where the requirement keeps growing: 1200
    // is three times the last entry.
    EXPECT_EQ(Store().Get_XPRequired_VRD(6), 1200);
    // Each call climbs one level at most and takes its price from the experience: 950 - 250 = 700,
    // then 700 - 400 = 300. The third call cannot pay for level 5 and changes nothing.
    for (const auto [level, xp] : {std::pair{3, 700}, {4, 300}, {4, 300}}) {
        Store().Get_Xp_Reward_NVRD();
        EXPECT_EQ(Store().Get_XPLevel_NVRD(), level);
        EXPECT_EQ(Store().Get_CurrentXP_NVRD(), xp);
    }
}

TEST_F(StoreTest, DropsTheLargestKitBagThatTheMatchEarned) {
    config.kitbagConfigs = {{._id = "free", .totalCards = 1, .vrd = 2},
                            {._id = "small", .totalCards = 5, .vrd = 1},
                            {._id = "large", .totalCards = 8},
                            {._id = "huge", .totalCards = 20}};
    config.kitbagDropConfig = {{.min = 0,
                                .max = 5,
                                .reward = {{.kitbagId = "huge", .streak = 4},
                                           {.kitbagId = "large", .streak = 3},
                                           {.kitbagId = "free", .win = 1}}}};
    // A streak reward falls on multiples and not from a threshold on: 6 is a multiple of 3 but not
    // of 4 and gives large, while 12 is a multiple of both and gives huge. A streak of 0 earns
    // neither, which leaves the bag for a win, and a loss earns nothing. The upper level is
    // exclusive, so level 5 is outside the range and gets small, which none of its rewards names.
    const std::tuple<int, int, bool, const char*> cases[] = {{4, 6, true, "large"},
                                                             {4, 12, true, "huge"},
                                                             {4, 0, true, "free"},
                                                             {4, 6, false, ""},
                                                             {5, 6, true, "small"}};
    for (const auto& [level, streak, won, bag] : cases) {
        user.vrd_level = level;
        user.vrd_currentStreak = streak;
        Save();
        EXPECT_EQ(Store().GetAppropriateKitBag(won), bag) << level << " " << streak;
    }
}

TEST_F(StoreTest, ShotCardsUnlockTheScenesSpecialShots) {
    const Ref shots = Node::Create("Batting")->Add<ShotHolder>();
    shots->dropShotProperty =
        shots->defaultProperty = {{.Shotname = "#32_sweep"}, {.Shotname = "#101"}};
    // Asked before any shot data is set, the lookup must return an empty list instead of failing.
    EXPECT_TRUE(Store().GetFieldingNftForCurrentBowler({}).empty()) << "as in a stadium match";

    SaveCardData plain, bonus, fielder = OwnedCard("BW-RK-1", 1);
    // Two cards share one shot, so their effects add up on a single property: overCount reaches 2
    // and the pitch of the second joins the list.
    plain.shotId = bonus.shotId = "RES";
    bonus.cardProperties.pitch = {"dry-5"};
    fielder.cardProperties = {
        .bowler_meta_names = "a", .fielding_animation = "b", .fielding_positions = "c"};
    Store().availableShotsData = std::make_shared<AvailableShotsData>(
        AvailableShotsData{.shotsData = {plain, bonus}, .fielderData = {fielder, plain}});
    Store().AddSpecialAnimations();
    EXPECT_EQ(shots->dropShotProperty[0].overCount, 2);
    EXPECT_THAT(shots->dropShotProperty[0].PitchValues, ElementsAre("10", "20", "15", "dry-5"));
    // The three fielding fields are joined with underscores. The plain card, also among the
    // fielders, adds nothing for this bowler.
    EXPECT_THAT(Store().GetFieldingNftForCurrentBowler({.unique_id = "BW-RK-1"}),
                ElementsAre("a_b_c"));

    Store().allPremiumPlayers = {{.playerId = "BA-RK-1"}};
    Store().AddAllShots();
    // The premium player raises count on the second shot only; the overCount that the cards gave
    // the first is a separate tally.
    EXPECT_EQ(shots->dropShotProperty[0].count, 0);
    EXPECT_EQ(shots->dropShotProperty[1].count, 1);
}

TEST_F(StoreTest, TheFeedbackMailCannotBeSteeredByItsContent) {
    // Left as it is, the ampersand would end the body and begin another field of the mailto link,
    // so it has to arrive as %26 and the equals sign as %3D. The pattern must match the whole link
    // and allows no raw ampersand, space or newline in the body.
    user._id = "me&bcc=x";
    Save();
    Store().SendMailTo_Harlowen_EmailId();
    EXPECT_THAT(platform::Services::GetDevice().OpenedUrls(),
                ElementsAre(testing::MatchesRegex(
                    "mailto:[^?]+\\?subject=VEK%20FEEDBACK&body=[^& \n]+me%26bcc%3Dx[^& \n]+")));
}

TEST_F(StoreTest, ARoomsLinkSaysSharedOnlyWhenTheClipboardTookItAndKeepsItsCodeOutOfTheLog) {
    Enter(R"("_id":"friends-duel","room_code":"QX7K2M9P")");
    platform::Device& device = platform::Services::GetDevice();
    std::vector<std::pair<log::Level, std::string>> lines;
    log::SetListener([&](log::Level level, std::string_view line) {
        lines.emplace_back(level, std::string(line));
    });
    const struct {
        bool taken;
        log::Level level;
        const char* line;
    } kCases[] = {
        {true, log::Level::Info, "DL : Share result: Shared, selected app: clipboard"},
        {false, log::Level::Error, "DL : Share result: Failed, selected app: clipboard"},
    };
    for (const auto& test : kCases) {
        // Stands in for the system clipboard and decides whether the copy succeeds. LastCopied
        // holds the text in both cases, so only the logged line tells them apart.
        device.window.setClipboard = [&](const std::string&) { return test.taken; };
        lines.clear();
        Utils::ShareRoomCode(&Store());
        Step(2);
        EXPECT_THAT(device.LastCopied(), testing::StartsWith("Join Room http"));
        EXPECT_THAT(device.LastCopied(), testing::HasSubstr("QX7K2M9P"));
        // Exactly one line is expected, and it is compared in full, so a further line with the
        // room's code would fail too.
        EXPECT_THAT(lines, ElementsAre(std::pair{test.level, std::string(test.line)}));
    }
    // Both callbacks refer to locals of this test and must be removed before it returns.
    log::SetListener({});
    device.window = {};
}

TEST_F(StoreTest, EveryRatingHasADivision) {
    Build(R"(<Node prefab="Session/MmrInfo"/>)");
    // Ratings below the first division or above the last take the nearest one, and a division
    // includes its lower bound: 1029 is still Beginner, 1030 is Trainee.
    for (const auto [rating, title] : {std::pair{-20, "Beginner"},
                                       {1029, "Beginner"},
                                       {1030, "Trainee"},
                                       {2'000'000, "Demigod"}}) {
        EXPECT_EQ(MmrInfo::Instance()->GetMmrTitle(rating), title);
    }
    EXPECT_EQ(MmrInfo::Instance()->GetMmrBatch(1030).Path(), "UI/Ratings/1");
}

TEST_F(StoreTest, ABatCardGivesItsModelAndGrip) {
    Build(R"(<Node prefab="Session/BatLoader"/>)");
    const Ref loader = BatAssetLoader::Instance();
    BatCardProperties card;
    card.player_1_grip_color = "GOLD";
    // The slot is where the model's grip material sits: the first for Mongoose, the second for the
    // others. The card's colour is in capitals, the material's name is not.
    for (const auto [model, slot] :
         {std::pair{"Normal", 1}, {"Mongoose", 0}, {"Alien", 1}, {"Sci-Fi", 1}}) {
        card.bat = model;
        const Ref<Node> bat = loader->Load(card);
        EXPECT_TRUE(bat->ActiveInHierarchy());
        EXPECT_EQ(bat->FindDescendant("Grip")->Get<Renderer>()->SharedMaterial(slot).Name(), "gold")
            << model;
    }
    card.bat = "CRYPTO_BAE";
    EXPECT_EQ(loader->Load(card)->name, "CRYPTO_ETH(Clone)");
    // For this model the bat's power picks the prefab: 1 turns the ETH bat into the BTC one.
    card.player_1_bat_power = 1;
    EXPECT_EQ(loader->Load(card)->name, "CRYPTO_BTC(Clone)");
    card.bat = "normal";
    // A name that differs from "Normal" only in case finds no model and gives an empty handle, as
    // a missing card does.
    EXPECT_FALSE(loader->Load(card));
    EXPECT_FALSE(loader->Load(std::nullopt));
}

// The session's catalogue and the single-player store's have records of the same names: each is
// its own type, so the catalogue that the configuration prices is the one that is destroyed.
TEST_F(StoreTest, PricesTheCatalogueFromTheConfigurationAndReleasesIt) {
    ORVA_ConfigData config = Store().GetConfigData();
    config.cashStorePack = {{.cashCount = 500, .extraPercentage = 10}};
    config.storeKitbagPack = {{.kitbagId = "KB-1", .orignalPrice = 90, .finalePrice = 60},
                              {.kitbagId = "KB-2", .finalePrice = 80}};
    Store().SetConfigData(config);
    // One cash pack matches the one entry in the configuration, whose amount is written into it.
    Store().so_StoreCardData->cashPacks.resize(1);
    Store().Load_StoreData();
    EXPECT_EQ(Store().so_StoreCardData->cashPacks.front().cashAmount, 500);
    // Stops the test here if packs are missing, since the lines below index them directly.
    ASSERT_GE(Store().so_StoreCardData->kitPacks.size(), 2);
    EXPECT_EQ(Store().so_StoreCardData->kitPacks[1].kitId, "KB-2");
    EXPECT_EQ(Store().so_StoreCardData->kitPacks[0].finalePrice, 60);
    Store().so_StoreCardData.reset();
}

}  // namespace
}  // namespace game

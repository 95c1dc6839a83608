/*
 * Drives the single-player store through its scene, by taps and waits, and compares the labels,
 * the saved file of card ids and the progress held by DataBankManager. The signed-in fixture gives
 * each of three card positions a different number of watched videos, so a mix-up of positions
 * shows in the numbers. The signed-out test runs without a DataBankManager and so cannot use that
 * fixture's helpers. Some tests call the store's methods directly once the scene is open, to reach
 * states that the staged offers do not give.
 */
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/foundation/storage/my_xml_prefs.h"
#include "game/legacy/store/shop_manager.h"
#include "game/legacy/store/single_card_store_pack_manager.h"
#include "game/legacy/store/single_coin_pack_store_manager.h"
#include "game/session/store/data_bank_manager.h"
#include "platform/storage/data_files.h"
#include "support/game_test.h"

namespace game {
namespace {

using platform::DataFiles;

/// The single-player store in its scene, for a signed-in user whose store cards have progress.
class LegacyStoreTest : public GameTest {
protected:
    LegacyStoreTest() {
        SignIn();
        // Position 0 gets one watched video, position 1 two and position 2 three, and each gets a
        // cash index of 1. The tests below count on these values.
        for (int position = 0; position < 3; ++position) {
            for (int video = 0; video <= position; ++video)
                Store().Increase_StoreCard_WatchVideoCount(position);
            Store().Increase_StoreCard_CashIndex(position);
        }
    }
    void Open() { Drive("scene Staged/Store\nwait 0.5"); }
    // Needs a signed-in user: without one Instance() is null, as the signed-out test asserts.
    static DataBankManager& Store() { return *DataBankManager::Instance(); }
    static Ref<ShopManager> Shop() { return The<ShopManager>(); }
    // A missing file reads as an empty string, so a comparison fails plainly instead of throwing.
    static std::string Saved() { return DataFiles::Read(ShopManager::Filename).value_or(""); }
    static std::vector<int> Videos() {
        return {Store().Get_CurrentwatchedVideo_StoreCard(0),
                Store().Get_CurrentwatchedVideo_StoreCard(1),
                Store().Get_CurrentwatchedVideo_StoreCard(2)};
    }
    static std::string TextAt(const Ref<Node>& root, std::string_view path) {
        return root->Find(path)->Get<ui::Label>()->Text();
    }
};

using SignedOutStoreTest = GameTest;

// Opened on its own before anyone has signed in: the coins are there, and the tabs of the cards
// and the bags say that they have nothing, rather than showing empty cards.
TEST_F(SignedOutStoreTest, TheTabsOfThePlayersCardsAreEmpty) {
    Game();
    MyXMLPrefs::SavePrefsCoins(2500);
    Drive("scene Staged/Store\nwait 0.5");
    ASSERT_FALSE(DataBankManager::Instance());
    // The wallet of the classic game stands in its header.
    EXPECT_EQ(FindNode("Header/Wallet/Coins/Text")->Get<ui::Label>()->Text(), "2500");
    // The node has to be looked up with inactive ones included, since it is hidden until a tab has
    // nothing to offer.
    EXPECT_FALSE(FindNode("NoDeals", Inactive::Include)->ActiveInHierarchy());
    for (const char* tab : {"Tabs/Cash", "Tabs/Videos", "Tabs/Bags"}) {
        Drive(fmt::format("tap {}\nwait 0.3", tab));
        EXPECT_TRUE(FindNode("NoDeals", Inactive::Include)->ActiveInHierarchy()) << tab;
        EXPECT_EQ(FindNode("Offers/Viewport/Content", Inactive::Include)->ChildCount(), 0) << tab;
    }
}

TEST_F(LegacyStoreTest, TheFirstVisitNotesTheCardsAndAChangedCardStartsItsPositionAgain) {
    ASSERT_FALSE(DataFiles::Exists(ShopManager::Filename));
    Open();
    EXPECT_EQ(Saved(), R"({"ids":["BA-RA-2","BA-EP-1","BA-RA-3"]})");
    EXPECT_EQ(Videos(), (std::vector{1, 2, 3}));

    // Position 1 held BA-EP-1 when the ids were noted. The new id differs from the noted one, so
    // its videos go from 2 to 0 and its cash index from 1 to 0, while positions 0 and 2 keep
    // theirs. The new ids are then written, or the next check would reset the position again.
    Shop()->so_StoreDataCreator.newCardPack[1].Id = "BA-RA-4";
    Shop()->Check_CardIndexes();
    EXPECT_EQ(Videos(), (std::vector{1, 0, 3}));
    EXPECT_EQ(Store().Get_Store_CurrentCashIndex(1), 0);
    EXPECT_EQ(Store().Get_Store_CurrentCashIndex(2), 1);
    EXPECT_EQ(Saved(), R"({"ids":["BA-RA-2","BA-RA-4","BA-RA-3"]})");

    // With no cards left the file is still written, with an empty list.
    Shop()->so_StoreDataCreator.newCardPack.clear();
    Shop()->SaveFile_CardId();
    EXPECT_EQ(Saved(), R"({"ids":[]})");
}

TEST_F(LegacyStoreTest, FewerNotedIdsThanCardsCompareOnlyThoseNoted) {
    // Only position 0 has an id to compare. Positions 1 and 2 must not be taken for changed cards,
    // which would wipe their progress.
    DataFiles::Write(ShopManager::Filename, R"({"ids":["BA-RA-2"]})");
    Open();
    EXPECT_EQ(Videos(), (std::vector{1, 2, 3}));
    EXPECT_EQ(Saved(), R"({"ids":["BA-RA-2"]})");  // Nothing differed, so nothing is written.

    // A file that cannot be parsed must not cost the player any progress either.
    DataFiles::Write(ShopManager::Filename, "not json");
    Shop()->Check_CardIndexes();
    EXPECT_EQ(Videos(), (std::vector{1, 2, 3}));
}

TEST_F(LegacyStoreTest, EachVideoCardCountsItsOwnPositionsVideos) {
    Open();
    Drive("tap Tabs/Videos\nwait 0.5");
    const auto cards = FindAllByType<SingleCardStorePackManager>();
    // Without this count an empty list would pass, as the loop would check nothing.
    ASSERT_EQ(cards.size(), 2u);
    for (const auto& card : cards) {
        // Two cards stand for three positions, so the position is asked of the card and not taken
        // from its place in the list. Position 1 reads 2/5, for example.
        const int position = card->MyIndex();
        EXPECT_EQ(TextAt(card->node, "Videos/Bar/Text"),
                  fmt::format("{}/{}", position + 1, position == 1 ? 5 : 3))
            << position;
        // The card to be earned is drawn, locked, rather than an empty frame.
        EXPECT_EQ(TextAt(card->node, "PlayerCard/Face/Name"), TextAt(card->node, "Title"))
            << position;
        EXPECT_FALSE(TextAt(card->node, "Title").empty()) << position;
    }
}

TEST_F(LegacyStoreTest, AMaxedOutCardCannotBePressedAndAPackWithoutBonusShowsNoBadge) {
    Open();
    // The card is made from the hidden template and set up by hand, so the test does not depend on
    // the offers of the day.
    const auto card = Instantiate(
        FindNode("Templates/CardOffer", Inactive::Include)->Get<SingleCardStorePackManager>(),
        FindNode("Offers/Viewport/Content"));
    UserPlayerCard owned;
    owned.playerCard = Store().PlayerCardWithId("BA-RA-2", false);
    card->SetUpCashCard("Brodie", 149, owned, 0, 0, true);
    EXPECT_EQ(TextAt(card->node, "Title"), "PLAYER MAXED OUT");
    EXPECT_FALSE(card->node->Find("Cash")->ActiveSelf());
    EXPECT_FALSE(card->node->Get<ui::Button>()->IsUsable());

    const auto pack = Instantiate(
        FindNode("Templates/CoinPack", Inactive::Include)->Get<SingleCoinPackStoreManager>(),
        FindNode("Offers/Viewport/Content"));
    // The same pack is set up twice, so SetUp has to switch the badge both off and on.
    for (const auto& [bonus, badge] : {std::pair{0, false}, {15, true}}) {
        pack->SetUp({}, "Pouch", 12000, 199, 1, bonus, true);
        EXPECT_EQ(pack->node->Find("Bonus")->ActiveSelf(), badge) << bonus;
        EXPECT_FALSE(pack->node->Find("Extra")->ActiveSelf());
    }
    // The loop ended with a bonus of 15. The amount stays at the plain 12000 and does not include
    // the bonus.
    EXPECT_EQ(TextAt(pack->node, "Bonus/Text"), "+ 15%");
    EXPECT_EQ(TextAt(pack->node, "Amount"), "+12000");
}

TEST_F(LegacyStoreTest, EveryTabListsItsOffersAndNoOfferTakesPayment) {
    Open();
    const std::pair<const char*, const char*> tabs[] = {{"Tabs/Coins", "HANDFUL"},
                                                        {"Tabs/Cash", "Brodie Kessler"},
                                                        {"Tabs/Videos", "Rohan Devrath"},
                                                        {"Tabs/Bags", "Rare Bag"}};
    for (const auto& [tab, offer] : tabs) {
        Drive(fmt::format("tap {}\nwait 0.5", tab));
        EXPECT_TRUE(Shows(offer)) << tab;
        EXPECT_TRUE(FindNode(std::string(tab) + "/Mark")->ActiveSelf()) << tab;
        // This lookup leaves out inactive nodes, so finding nothing means that the notice is
        // hidden.
        EXPECT_FALSE(FindNode("NoDeals")) << tab;
    }
    // Copied before the purchase is tried, so that it can be compared afterwards. The wait for the
    // text keeps OK from being tapped before the message is up.
    const int coins = Store().User().nonVrdWallet.coins;
    Drive("tap Buy\nwait text \"no real money\"\ntap \"OK\"");
    EXPECT_EQ(Store().User().nonVrdWallet.coins, coins);
}

}  // namespace
}  // namespace game

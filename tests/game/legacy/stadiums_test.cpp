#include <gmock/gmock.h>

#include "game/foundation/config/game_data.h"
#include "game/foundation/crypto/file_cipher.h"
#include "game/foundation/storage/my_xml_prefs.h"
#include "game/foundation/storage/preference_utility.h"
#include "game/foundation/storage/prefs_lists.h"
#include "game/foundation/storage/start_up_prefs.h"
#include "game/legacy/match_road/legacy_match_road.h"
#include "game/legacy/stadiums/select_stadium_manager.h"
#include "game/legacy/stadiums/stadium_scroll_controller.h"
#include "game/legacy/stadiums/stadium_store_manager.h"
#include "game/legacy/stadiums/stadium_unlocks.h"
#include "platform/storage/data_files.h"
#include "platform/storage/prefs.h"
#include "support/services_test.h"

namespace game {
namespace {

using platform::DataFiles;
using platform::Prefs;

class StadiumsTest : public ServicesTest {
protected:
    StadiumsTest() { StartServices(); }

    static std::vector<std::string> Slots() {
        return prefs_lists::Get(PreferenceUtility::kStadiumUnlocksKey);
    }
};

TEST_F(StadiumsTest, EveryQueryAnswersOwnedExactlyForTheIdsInTheList) {
    PreferenceUtility::ResetAllStadiums();
    StadiumUnlocks::Unlock("15");
    Build("<Node name='List'><StadiumScrollController/></Node>");
    const Ref<StadiumScrollController> list = The<StadiumScrollController>();
    for (const auto& [id, name] : GameData::intl_stadiumsdata) {
        SCOPED_TRACE(name);
        const bool owned = id == GameData::FREE_STADIUM_ID || id == "15";
        EXPECT_EQ(list->IsStadiumUnlocked(id), owned);
        EXPECT_EQ(StadiumStoreManager::IsStadiumUnlocked(id), owned);
        EXPECT_EQ(SelectStadiumManager::IsStadiumUnlocked(id), owned);
    }
    EXPECT_FALSE(StadiumStoreManager::CheckIsAllStadiumUnlocked());
    PreferenceUtility::UnlockAllStadiums();
    EXPECT_TRUE(StadiumStoreManager::CheckIsAllStadiumUnlocked());
}

TEST_F(StadiumsTest, AnUnlockIsKeptInTheFirstEmptySlotAndMirrored) {
    PreferenceUtility::ResetAllStadiums();
    StadiumUnlocks::Unlock("15");
    std::vector<std::string> slots = Slots();
    ASSERT_EQ(slots.size(), 22u);
    EXPECT_EQ(slots[0], "4");
    EXPECT_EQ(slots[1], "15");
    EXPECT_EQ(Prefs::GetString(StadiumUnlocks::kMirrorKey), "4;15;");
}

TEST_F(StadiumsTest, AListWithoutAnEmptySlotGrowsRatherThanLosingTheStadium) {
    std::vector<std::string> freeAndThirteen(GameData::intl_stadiumsdata.size());
    freeAndThirteen[0] = GameData::FREE_STADIUM_ID;
    freeAndThirteen[1] = "13";
    const struct {
        const char* what;
        std::vector<std::string> before;
        std::vector<std::string> after;
    } cases[] = {
        {"missing", {}, freeAndThirteen},
        {"full", std::vector<std::string>(3, "4"), {"4", "4", "4", "13"}},
    };
    for (const auto& [what, before, after] : cases) {
        SCOPED_TRACE(what);
        if (before.empty()) {
            Prefs::DeleteKey(PreferenceUtility::kStadiumUnlocksKey);
        } else {
            prefs_lists::Set(PreferenceUtility::kStadiumUnlocksKey, before);
        }
        StadiumUnlocks::Unlock("13");
        EXPECT_EQ(Slots(), after);
        EXPECT_TRUE(StadiumUnlocks::IsUnlocked("13"));
    }
    // Every stadium can be bought in turn, although slot 0 holds the free one.
    PreferenceUtility::ResetAllStadiums();
    for (const auto& [id, name] : GameData::intl_stadiumsdata) StadiumUnlocks::Unlock(id);
    EXPECT_TRUE(StadiumStoreManager::CheckIsAllStadiumUnlocked());
}

// Cut short, of the wrong kind, emptied or of unknown ids: the free ground is open, and what the
// mirror kept is still owned.
TEST_F(StadiumsTest, ADamagedListKeepsTheFreeGroundAndIsRebuiltFromTheMirror) {
    const std::pair<const char*, bool> cases[] = {{R"(["4","15)", false}, {"[]", false},
                                                  {"{}", false},          {R"(["99","x"])", false},
                                                  {"7", false},           {R"(["15",""])", true}};
    for (const auto& [stored, keepsFifteen] : cases) {
        SCOPED_TRACE(stored);
        Prefs::SetString(PreferenceUtility::kStadiumUnlocksKey, stored);
        Prefs::SetString(StadiumUnlocks::kMirrorKey, "4;13;");
        EXPECT_TRUE(StadiumUnlocks::IsUnlocked(GameData::FREE_STADIUM_ID));
        EXPECT_TRUE(StadiumUnlocks::IsUnlocked("13"));
        EXPECT_FALSE(StadiumUnlocks::IsUnlocked("99"));
        // What the list held of the game's stadiums stays.
        EXPECT_EQ(StadiumUnlocks::IsUnlocked("15"), keepsFifteen);
        EXPECT_EQ(StadiumUnlocks::Load().size(), GameData::intl_stadiumsdata.size());
    }
}

// The grounds were bought with the balance file's coins, and it keeps them: settings that cannot
// be read, set aside and started again from their defaults, take no ground with them.
TEST_F(StadiumsTest, ABoughtGroundOutlivesSettingsThatCannotBeRead) {
    const auto damageSettings = [] {
        Prefs::Save();
        DataFiles::Write("prefs.json", R"({"integers":{"PREFS_FRESH_)");
        Prefs::Load();
        // The first start's reset, as on a new install.
        FYRGamePrefs::ResetAllPrefs();
    };
    MyXMLPrefs::SavePrefsCoins(100'000);
    // As the stadium screen buys one: stored first, then paid.
    StadiumUnlocks::Unlock("22");
    MyXMLPrefs::DeductCoins(GameData::STADIUM_COINS_COST);
    damageSettings();
    ASSERT_EQ(DataFiles::TakeSetAside().size(), 1u);
    EXPECT_EQ(MyXMLPrefs::GetPrefsCoins(), 50'000);
    EXPECT_TRUE(StadiumUnlocks::IsUnlocked("22"));
    // Back in the settings too, for an older game that reads them alone.
    EXPECT_EQ(Slots()[1], "22");
    EXPECT_EQ(Prefs::GetString(StadiumUnlocks::kMirrorKey), "4;22;");

    // A second ground, bought after, and the settings lost again.
    StadiumUnlocks::Unlock("13");
    MyXMLPrefs::DeductCoins(GameData::STADIUM_COINS_COST);
    damageSettings();
    EXPECT_EQ(PreferenceUtility::InServerFormat(StadiumUnlocks::Load()), "4;22;13;");

    // A balance file of an older game has no grounds: the settings' list is read as before, and
    // the next save keeps it in the file.
    MyXMLPrefs::PrefsState{.prefs_tokens = "100", .prefs_coins = "50000"}.Save("myps.xml");
    EXPECT_EQ(MyXMLPrefs::GetOwnedStadiums(), "");
    EXPECT_TRUE(StadiumUnlocks::IsUnlocked("13"));
    MyXMLPrefs::AddCoins(1);
    EXPECT_EQ(MyXMLPrefs::GetOwnedStadiums(), "4;22;13;");
    // The file is still one of balances to a reader that knows only those.
    const std::string plain = file_cipher::Decrypt(DataFiles::Read("myps.xml").value());
    EXPECT_THAT(plain, testing::HasSubstr("<prefs_tokens>100</prefs_tokens>"
                                          "<prefs_coins>50001</prefs_coins>"));
    // A reset that starts the player again takes them with the file.
    PreferenceUtility::ResetAllPrefs();
    EXPECT_FALSE(StadiumUnlocks::IsUnlocked("22"));
}

TEST_F(StadiumsTest, RentByPlaceAndWhereBackLeads) {
    EXPECT_EQ(StadiumUnlocks::RentPrice(0), 5000);
    EXPECT_EQ(StadiumUnlocks::RentPrice(4), 5000);
    EXPECT_EQ(StadiumUnlocks::RentPrice(5), 7500);
    EXPECT_EQ(SelectStadiumManager::PreviousSceneOf(1), "SceneTeamSel_QuickMatch");
    EXPECT_EQ(SelectStadiumManager::PreviousSceneOf(19), "SceneFixtures_AuctionMPL");
    EXPECT_EQ(SelectStadiumManager::PreviousSceneOf(2), "");
    EXPECT_TRUE(SelectStadiumManager::HasFixedPitch("12"));
    EXPECT_FALSE(SelectStadiumManager::HasFixedPitch("4"));
}

// A match whose set-up chooses its ground is played there when the live match has that ground,
// and the stadium screen says where it is played; the rest are played at Chennai.
TEST_F(StadiumsTest, AMatchIsPlayedAtTheGroundChosenWhenTheLiveMatchHasIt) {
    struct Case {
        int format;
        const char* stadium;
        std::string_view ground;
    };
    const Case cases[] = {
        {1, "19", "MUMBAI"},    // a quick match at Mumbai
        {1, "21", "SYDNEY"},    // and at Sydney
        {1, "5", "CHENNAI"},    // and at Chennai
        {1, "22", "CHENNAI"},   // Dubai, which the live match has not
        {11, "21", "SYDNEY"},   // a cup's match, which goes the same way
        {2, "19", "CHENNAI"},   // the test series chooses no ground
        {15, "21", "CHENNAI"},  // nor does a challenge
        {1, "99", "CHENNAI"},   // an id of no ground
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LegacyMatchRoad::GroundFor(c.format, c.stadium).key_stadium, c.ground)
            << c.format << " " << c.stadium;
    }
    EXPECT_EQ(SelectStadiumManager::VenueLine(1, "19"), "The match is played at MUMBAI");
    EXPECT_EQ(SelectStadiumManager::VenueLine(1, "22"),
              "DUBAI is not built for play yet: this match is played at CHENNAI");
}

}  // namespace
}  // namespace game

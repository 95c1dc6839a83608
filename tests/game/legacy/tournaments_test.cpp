#include <gmock/gmock.h>

#include "classic_test.h"
#include "engine/ui/recycling_list.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/storage/preference_utility.h"
#include "game/foundation/storage/prefs_lists.h"
#include "game/legacy/match_road/legacy_match_road.h"
#include "game/legacy/modes/legacy_scene_router.h"
#include "game/legacy/quick_match/qm_team_scroll_controller.h"
#include "game/legacy/quick_match/quick_match_manager.h"
#include "game/legacy/tournaments/cup_rules.h"
#include "game/legacy/tournaments/tournament_cell_view.h"
#include "game/legacy/tournaments/tournament_scroll_controller.h"
#include "game/legacy/tournaments/tournament_unlocks.h"
#include "game/legacy/tournaments/tournaments_manager.h"

namespace game {
namespace {

using platform::Prefs;

class TournamentsTest : public ClassicTest {
protected:
    void OpenCups() {
        Open();
        Drive("tap Tiles/Tournaments\nwait control \"350000\"");
    }
    static void TapCup(int format) { The<TournamentScrollController>()->CellViewSelected(format); }
    static bool Offered() { return The<TournamentsManager>()->IsUnlockPopupActive(); }
    static bool Refused() { return The<TournamentsManager>()->IsNotEnoughPopupActive(); }
    static void SayYes() { The<TournamentsManager>()->UnlockedYesClicked(); }
    static void CloseAll() {
        The<TournamentsManager>()->CloseUnlockPopup();
        The<TournamentsManager>()->CloseNotEnoughPopup();
        At("PanelPopup")->SetActive(false);
    }
    static void SetLevel(int level) {
        Prefs::SetInt("S_PREFS_TOTAL_XPS", level * GameData::LEVEL_UP_POINTS);
        PreferenceUtility::SetCurrentXPLevel();
    }
    static bool CellLocked(int format) {
        for (const auto& cell : The<TournamentScrollController>()->Scroller()->ActiveCells()) {
            const Ref<TournamentCellView> view = cell->node->Get<TournamentCellView>();
            if (view->tournamentId == format) return view->node->Find("Card/Lock")->ActiveSelf();
        }
        ADD_FAILURE() << "no cell of format " << format << " in view";
        return false;
    }
};

TEST_F(TournamentsTest, ABoughtCupIsKeptEnteredAndNeverChargedAgain) {
    Stub("SceneTeamSel_MPL");
    OpenCups();
    // No list is stored on a fresh install; the first unlock makes it.
    ASSERT_FALSE(Prefs::HasKey(PreferenceUtility::kTournamentUnlocksKey));
    MyXMLPrefs::SavePrefsCoins(400000);
    TapCup(3);
    ASSERT_TRUE(Offered());
    EXPECT_EQ(TextAt("UnlockPopup/Frame/Body/Text"),
              "WOULD YOU LIKE TO UNLOCK METRO PREMIER LEAGUE FOR 350000 COINS?");
    SayYes();
    EXPECT_EQ(Coins(), 50000);
    EXPECT_FALSE(Offered());
    EXPECT_FALSE(CellLocked(3));
    std::vector<std::string> slots(10);
    slots[0] = "3";
    EXPECT_EQ(prefs_lists::Get(PreferenceUtility::kTournamentUnlocksKey), slots);
    EXPECT_EQ(Prefs::GetString("S_UNLOCKED_FORMAT_IDS"), "3;");
    EXPECT_EQ(Prefs::GetInt("S_PREFS_MPL_UNLOCKED"), 1);

    // Tapping it again plays it, through the router, at no charge.
    TapCup(3);
    EXPECT_FALSE(Offered());
    ASSERT_TRUE(RunUntil([] { return scenes::Current() == "SceneTeamSel_MPL"; }, 5));
    EXPECT_EQ(GameData::MatchFormat(), 3);
    EXPECT_EQ(Coins(), 50000);
}

// Every cup that can be bought has its own set-up in the build, so that the tap which the list
// promises plays it and never says that it is still to come.
TEST_F(TournamentsTest, EveryCupOnSaleHasItsSetUpScene) {
    Open();
    for (const int format : GameData::FYR_TOURNAMENT_FORMAT_IDS) {
        if (TournamentUnlocks::RuleOf(format) == TournamentUnlocks::Rule::ComingSoon) continue;
        EXPECT_NE(CupRules::Find(format), nullptr) << format;
        EXPECT_TRUE(scenes::Exists(LegacySceneRouter::SceneForFormat(format))) << format;
    }
}

// A bought cup is played the quick match's way: its own sides, overs and difficulties, no fee,
// the ground and the squads, and the live match against the computer under the cup's format.
TEST_F(TournamentsTest, ABoughtCupIsPlayedAMatchOfItsOwnSides) {
    OpenSignedIn();
    Drive("tap Tiles/Tournaments\nwait control \"350000\"");
    TapCup(11);
    SayYes();
    TapCup(11);
    ASSERT_TRUE(RunUntil([] { return scenes::Current() == "SceneTeamSel_ASIA_CUP"; }, 10))
        << scenes::Current();
    Drive("wait text \"ASIAN CUP\"\nwait 1");
    EXPECT_EQ(GameData::MatchFormat(), 11);
    const Ref<QuickMatchManager> screen = The<QuickMatchManager>();
    EXPECT_EQ(screen->playerTeamType, "ODI");
    EXPECT_EQ(screen->oppoTeamType, "ODI");
    EXPECT_EQ(screen->oppoTeamTypeText->Text(), "One Day International");
    // Of the one-day sides, Asia's only: it offered Australia, Canada and England.
    for (const Ref<QMTeamScrollController> list :
         {Ref<QMTeamScrollController>(screen->playerScrollController),
          Ref<QMTeamScrollController>(screen->oppoScrollController)}) {
        std::vector<std::string> sides;
        for (int row = 0; row < list->RowCount(); ++row)
            sides.push_back(list->GetTeamIdFromIndex(row));
        EXPECT_THAT(sides, testing::UnorderedElementsAre("AFG", "BAN", "HK", "IND", "NEP", "PAK",
                                                         "SL", "UAE"));
    }
    Drive("tap NextButton\nwait text \"MATCH SETTINGS\"");
    EXPECT_FALSE(Visible("PanelMatchFeePopup")) << "the cup was paid for";
    EXPECT_EQ(screen->textOvers->Text(), "10") << "the cup's overs: 5, 10, 20 and 50";
    Drive("tap Overs/Prev\ntap MatchSettingNextButton\nwait scene SceneStadiumSelection");
    // Back from the ground is the cup's set-up, whose fixtures this build has not, at the match
    // settings as they were left.
    Drive("key press Escape\nwait scene SceneTeamSel_ASIA_CUP");
    Drive(
        "wait text \"MATCH SETTINGS\"\nwait 1\ntap MatchSettingNextButton\n"
        "wait scene SceneStadiumSelection\n"
        "wait control StadiumPanel/Next\ntap StadiumPanel/Next\nwait scene SceneLoadingSquad\n"
        "wait text \"PLAYING XI\"\ntap \"PLAY\"\nwait scene GameScene 60\nwait control \"Ready\" "
        "60");
    EXPECT_EQ(LegacyMatchRoad::Format(), 11);
    EXPECT_EQ(Prefs::GetInt(GameData::PREFS_MATCH_OVERS), 5);
}

TEST_F(TournamentsTest, TooFewCoinsAreRefusedWhateverTheCupsRule) {
    OpenCups();
    SetLevel(GameData::WORLD_CUP_20_UNLOCK_LEVEL);
    // Rules A and B, and the level rule of the World T20 Cup once the level is reached.
    for (const int format : {3, 5, 8, 9}) {
        TapCup(format);
        EXPECT_FALSE(Offered()) << format;
        EXPECT_TRUE(Refused()) << format;
        CloseAll();
    }
    EXPECT_EQ(
        TextAt("NotEnoughPopup/Frame/Body/Text"),
        "TO UNLOCK WORLD T20 CUP YOU NEED 500000 COINS...\nPLEASE GO TO STORE FOR MORE OPTIONS!");
    // Even a Yes that arrives with too few coins takes nothing.
    The<TournamentsManager>()->curSelFormatId = 9;
    SayYes();
    EXPECT_TRUE(Refused());
    EXPECT_EQ(Coins(), kCoins);
    EXPECT_FALSE(TournamentUnlocks::IsUnlocked(9));
    EXPECT_FALSE(Prefs::HasKey(PreferenceUtility::kTournamentUnlocksKey));
    // The store that the message names is a tap away, with the ways to earn coins.
    Drive("tap NotEnoughPopup/Frame/Buttons/Store");
    EXPECT_FALSE(Refused());
    EXPECT_TRUE(Visible("PanelStore"));
    EXPECT_FALSE(Visible("PanelTournament"));
}

TEST_F(TournamentsTest, LevelsFreeCupsAndThoseStillToCome) {
    OpenCups();
    SetLevel(5);
    TapCup(17);
    EXPECT_EQ(TextAt("PanelPopup/Frame/Body/Text"),
              "YOU NEED TO BE IN LEVEL 6 TO UNLOCK THIS TOURNAMENT!");
    CloseAll();
    TapCup(9);
    EXPECT_EQ(TextAt("PanelPopup/Frame/Body/Text"),
              "YOU NEED TO BE IN LEVEL 12 TO UNLOCK THIS TOURNAMENT!");
    CloseAll();
    for (const int format : {7, 12}) {
        TapCup(format);
        EXPECT_EQ(TextAt("PanelPopup/Frame/Body/Text"),
                  "THIS TOURNAMENT WILL BE AVAILABLE IN THE UPCOMING UPDATES!");
        EXPECT_FALSE(Offered());
        CloseAll();
    }

    SetLevel(6);
    TapCup(17);
    EXPECT_EQ(TextAt("UnlockPopup/Frame/Body/Text"),
              "DO YOU WISH TO UNLOCK FYR GORSEWICK LEAGUE NOW?");
    SayYes();
    MyXMLPrefs::SavePrefsCoins(0);
    TapCup(11);
    EXPECT_EQ(TextAt("UnlockPopup/Frame/Body/Text"),
              "WOULD YOU LIKE TO UNLOCK ASIAN CUP FOR FREE?");
    SayYes();
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Prefs::GetString("S_UNLOCKED_FORMAT_IDS"), "17;11;");
    EXPECT_EQ(Prefs::GetInt("S_PREFS_GWK_UNLOCKED"), 1);
    EXPECT_EQ(Prefs::GetInt("S_PREFS_ASIA_CUP_UNLOCKED"), 1);
}

TEST_F(TournamentsTest, AFullListGainsASlotAndTheBackKeyClosesThePopupsFirst) {
    std::vector<std::string> full;
    // Every slot taken, by other formats in place of 3 and 6.
    for (const int id : GameData::FYR_TOURNAMENT_FORMAT_IDS) {
        full.push_back(id == 3 ? "10" : id == 6 ? "22" : std::to_string(id));
    }
    OpenCups();
    prefs_lists::Set(PreferenceUtility::kTournamentUnlocksKey, full);
    MyXMLPrefs::SavePrefsCoins(1000000);
    TapCup(3);
    SayYes();
    ASSERT_EQ(TournamentUnlocks::Slots().size(), 11u);
    EXPECT_TRUE(TournamentUnlocks::IsUnlocked(3));
    EXPECT_EQ(Coins(), 650000);

    MyXMLPrefs::SavePrefsCoins(0);
    TapCup(6);
    ASSERT_TRUE(Refused());
    Drive("key press Escape");
    EXPECT_FALSE(Offered() || Refused());
    EXPECT_TRUE(Visible("PanelTournament"));
    Drive("key press Escape");
    EXPECT_FALSE(Visible("PanelTournament"));
    EXPECT_TRUE(Visible("PanelHome"));

    // One already in the list is not offered again, but entered.
    TapCup(4);
    EXPECT_FALSE(Offered());
    EXPECT_TRUE(RunUntil([] { return scenes::Current() == "SceneTeamSel_CSL"; }, 5));
    EXPECT_EQ(Coins(), 0);
}

}  // namespace
}  // namespace game

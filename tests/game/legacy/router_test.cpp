#include "classic_test.h"
#include "game/foundation/config/game_data.h"
#include "game/home/popups/generic_popup.h"
#include "game/legacy/modes/legacy_scene_router.h"
#include "game/legacy/modes/modes_cell_view.h"
#include "game/legacy/modes/modes_manager.h"
#include "game/legacy/modes/modes_scroll_controller.h"

#include <map>

namespace game {
namespace {

using platform::Prefs;

TEST(LegacySceneRouterTest, EachFormatHasItsSetUpAndAnyOtherTheQuickMatch) {
    const std::pair<int, const char*> table[] = {{1, "SceneTeamSel_QuickMatch"},
                                                 {2, "SceneTeamSel_QuickMatch"},
                                                 {3, "SceneTeamSel_MPL"},
                                                 {6, "SceneTeamSel_SBL"},
                                                 {7, "SceneTeamSel_QuickMatch"},
                                                 {8, "SceneTeamSel_WORLD_CUP_50"},
                                                 {9, "SceneTeamSel_WORLD_CUP_20"},
                                                 {11, "SceneTeamSel_ASIA_CUP"},
                                                 {15, "SceneChallenges"},
                                                 {16, "NetPracticeScene"},
                                                 {17, "SceneTeamSel_GWK"},
                                                 {19, "SceneAuction_MPL"},
                                                 {22, "SceneEvents"},
                                                 {23, "SceneMyCareer"},
                                                 {24, "SceneTeamSel_MP_ScoreMode"},
                                                 {25, "SceneTeamSel_ODISeries"},
                                                 {26, "SceneTeamSel_NEWWORLDCUP50"},
                                                 {0, "SceneTeamSel_QuickMatch"},
                                                 {-1, "SceneTeamSel_QuickMatch"},
                                                 {27, "SceneTeamSel_QuickMatch"}};
    for (const auto& [format, scene] : table) {
        EXPECT_EQ(LegacySceneRouter::SceneForFormat(format), scene) << format;
    }
}

using ModesTest = ClassicTest;

TEST_F(ModesTest, TheListOffersThreeModesAndTheRouterOpensTheChosenOne) {
    Stub("SceneTeamSel_QuickMatch");
    OpenSignedIn();
    Drive("tap Tiles/Modes\nwait control \"ODI Series\"");
    std::vector<std::string> names;
    for (const ModesCellData& row : The<ModesScrollController>()->Rows())
        names.push_back(row.modeName);
    EXPECT_EQ(names, (std::vector<std::string>{"ODI Series", "Test Series", "Gully Cricket"}));
    EXPECT_EQ(The<ModesScrollController>()->Rows()[0].spritePath, "UI/Classic/icons/mode_25");
    // Each card says what its tap does: SOON on the two still to come, and no NEW on either; the
    // test series, whose set-up is built, plays.
    std::map<std::string, std::pair<bool, bool>> badges;
    for (const Ref<ModesCellView>& card : engine::FindAllByType<ModesCellView>()) {
        badges[card->node->Find("Card/Name")->Get<ui::Label>()->Text()] = {
            card->node->Find("Card/Soon")->ActiveSelf(),
            card->node->Find("Card/New")->ActiveSelf()};
    }
    EXPECT_EQ(badges,
              (std::map<std::string, std::pair<bool, bool>>{{"ODI Series", {true, false}},
                                                            {"Test Series", {false, false}},
                                                            {"Gully Cricket", {true, false}}}));

    // Those still to come say so, and the list stays.
    Drive("tap \"Gully Cricket\"");
    EXPECT_EQ(TextAt("PanelPopup/Frame/Body/Text"), LegacySceneRouter::kComingSoon);
    EXPECT_TRUE(Visible("PanelModes"));
    // A mode without its scene in this build leaves the player where he was, and stores nothing.
    Drive("tap PanelPopup/Frame/Buttons/Ok\ntap \"ODI Series\"\nwait text \"COMING SOON\" 2");
    EXPECT_EQ(scenes::Current(), "SceneHome");
    EXPECT_FALSE(Prefs::HasKey(GameData::PREFS_MATCH_FORMAT));
    // The back key takes the notice away first, and leaves the list open under it.
    Drive("key press Escape\nwait 0.5");
    EXPECT_FALSE(GenericPopup::instance->IsPopupActive());
    EXPECT_TRUE(Visible("PanelModes"));

    // The quick match's button is the auction's mode, which starts format 2 on the quick match's
    // set-up; the test series' card opens the series' own, as the title's promise of series says.
    The<ModesManager>()->OnModeSelected(19);
    ASSERT_TRUE(RunUntil([] { return scenes::Current() == "SceneTeamSel_QuickMatch"; }, 5));
    EXPECT_EQ(GameData::MatchFormat(), GameData::kFormatTestSeries);
    Drive("scene SceneHome\nwait 1\ntap Tiles/Modes\nwait control \"Test Series\"");
    Drive("tap \"Test Series\"");
    ASSERT_TRUE(RunUntil([] { return scenes::Current() == "SceneTeamSel_TestSeries"; }, 5));
    EXPECT_EQ(GameData::MatchFormat(), GameData::kFormatTestSeries);
    Drive("wait text \"TEST SERIES\"");
}

TEST_F(ModesTest, TheRouterNeverKeepsThePlayer) {
    Open();
    // A format whose scene is missing, reached by another way: back to the home.
    Prefs::SetInt(GameData::PREFS_MATCH_FORMAT, 25);
    scenes::Load(LegacySceneRouter::kRouterScene);
    ASSERT_TRUE(RunUntil([] { return scenes::Current() == "SceneHome"; }, 5));
}

}  // namespace
}  // namespace game

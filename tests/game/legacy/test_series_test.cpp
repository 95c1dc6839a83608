/*
 * Walks the set-up screen of a test series from its scene to the one it leaves for, and checks the
 * panels, the texts and what ends up stored. The tests get the screen from Open() and mostly call
 * the handlers of TestSeriesManager directly, so a handler must keep its own limits even where its
 * button is disabled. Prefs is the shared state: values set before Open() stand for earlier play,
 * and those read after leaving are what the screen has stored.
 */
#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/recycling_list.h"
#include "game/foundation/config/game_data.h"
#include "game/legacy/match_road/legacy_match_road.h"
#include "game/legacy/quick_match/qm_team_scroll_controller.h"
#include "game/legacy/quick_match/test_series_manager.h"
#include "game/match/saved/match_state_saver.h"
#include "platform/storage/prefs.h"
#include "support/game_test.h"

namespace game {
namespace {

using platform::Prefs;

class TestSeriesTest : public GameTest {
protected:
    TestSeriesTest() { options.game.firstScene = ""; }

    // Tests that store something first call Game() themselves, so the call here may be the second
    // and must not lose what they stored. The wait lets the scene start and its lists settle, and
    // the search includes inactive nodes, so a hidden manager is found too.
    Ref<TestSeriesManager> Open() {
        Game();
        Drive("scene SceneTeamSel_TestSeries\nwait 1");
        return FindByType<TestSeriesManager>(Inactive::Include);
    }

    // Gives false when the scene has not come within the limit of 10 and reports nothing itself,
    // so the result has to be wrapped in an expectation.
    [[nodiscard]] bool Reaches(const std::string& scene) {
        return RunUntil([&] { return scenes::Current() == scene; }, 10);
    }
};

TEST_F(TestSeriesTest, LeavingForwardUntouchedStoresThirtyOversHardAndTheFixedGround) {
    Game();
    // A quick match chose another ground and conditions before.
    Prefs::SetString(GameData::PREFS_SELECTED_STADIUM, "15");
    // These values, like the ground 15, all differ from the 1 expected after leaving, so the last
    // checks cannot pass on what was there before.
    Prefs::SetInt(GameData::PREFS_PITCH_TYPE, 3);
    Prefs::SetInt(GameData::PREFS_PITCH_WEATHER, 2);
    Prefs::SetInt(GameData::PREFS_MATCH_TIME, 2);
    const Ref<TestSeriesManager> screen = Open();
    ASSERT_TRUE(screen->PanelHome->ActiveSelf());
    EXPECT_FALSE(screen->PanelSavedGamePopup->ActiveSelf());
    EXPECT_EQ(screen->playerTeamTypeText->Text(), "TEST");
    EXPECT_EQ(screen->oppoTeamTypeText->Text(), "TEST");
    EXPECT_EQ(screen->textOvers->Text(), "30");
    EXPECT_EQ(screen->textDifficulty->Text(), "HARD");

    const Ref<QMTeamScrollController> mine = screen->playerScrollController;
    const Ref<QMTeamScrollController> theirs = screen->oppoScrollController;
    EXPECT_EQ(mine->RowCount(), 10);
    // The two lists start on different rows, 2 and 3, and so on different teams, which is why the
    // next button is already active below.
    EXPECT_EQ(screen->playerIndex, 2);
    EXPECT_EQ(screen->oppoIndex, 3);
    EXPECT_EQ(screen->curPlayerTeamId, mine->GetTeamIdFromIndex(2));
    EXPECT_EQ(screen->curOppTeamId, theirs->GetTeamIdFromIndex(3));
    EXPECT_EQ(screen->playerTeamNameText->Text(), mine->GetTeamNameFromIndex(2));
    EXPECT_EQ(screen->oppoTeamRankText->Text(),
              fmt::format("AVG. RANK {}", theirs->GetTeamAvgRank(3)));
    EXPECT_TRUE(screen->NextButton->ActiveSelf());

    // Teams, settings, stadium, and a step back at each.
    screen->OnPlayerSelectionNextButtonClicked();
    EXPECT_FALSE(screen->PanelHome->ActiveSelf());
    EXPECT_TRUE(screen->PanelMatchSettings->ActiveSelf());
    screen->OnMatchSettingsBackButtonClicked();
    EXPECT_TRUE(screen->PanelHome->ActiveSelf());
    EXPECT_FALSE(screen->PanelMatchSettings->ActiveSelf());
    screen->OnPlayerSelectionNextButtonClicked();
    screen->OnMatchSettingsNextButtonClicked();
    EXPECT_FALSE(screen->PanelMatchSettings->ActiveSelf());
    EXPECT_TRUE(screen->PanelStadiumSelection->ActiveSelf());
    // It named a ground of this game's own, and the test was played at the road's.
    EXPECT_EQ(screen->groundName->Text(), LegacyMatchRoad::kGround.key_stadium);
    EXPECT_EQ(screen->groundPicture->GetSprite().Path(), "sprites/stadiums/chennai");
    screen->OnStadiumSelectionBackButtonClicked();
    EXPECT_TRUE(screen->PanelMatchSettings->ActiveSelf());
    EXPECT_FALSE(screen->PanelStadiumSelection->ActiveSelf());
    EXPECT_EQ(scenes::Current(), "SceneTeamSel_TestSeries") << "nothing stored before leaving";
    // Walking as far as the stadium panel and back must leave Prefs alone: the ground is still the
    // 15 set at the start, not the 1 that leaving stores.
    EXPECT_EQ(Prefs::GetString(GameData::PREFS_SELECTED_STADIUM), "15");
    screen->OnMatchSettingsNextButtonClicked();

    const std::string mineId = screen->curPlayerTeamId, theirsId = screen->curOppTeamId;
    screen->OnStadiumSelectionNextButtonClicked();
    // No frame is run between the click and these checks, so the handler has to store everything
    // before it returns.
    EXPECT_EQ(Prefs::GetInt(GameData::PREFS_MATCH_FORMAT), GameData::kFormatTestSeries);
    EXPECT_EQ(Prefs::GetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM_TYPE), "TEST");
    EXPECT_EQ(Prefs::GetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM), mineId);
    EXPECT_EQ(Prefs::GetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM_TYPE), "TEST");
    EXPECT_EQ(Prefs::GetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM), theirsId);
    EXPECT_EQ(Prefs::GetInt(GameData::PREFS_MATCH_OVERS), 30);
    EXPECT_EQ(Prefs::GetInt(GameData::PREFS_MATCH_DIFFICULTY), 3);
    EXPECT_EQ(Prefs::GetString(GameData::PREFS_SELECTED_STADIUM), "1");
    EXPECT_EQ(Prefs::GetInt(GameData::PREFS_PITCH_TYPE), 1);
    EXPECT_EQ(Prefs::GetInt(GameData::PREFS_PITCH_WEATHER), 1);
    EXPECT_EQ(Prefs::GetInt(GameData::PREFS_MATCH_TIME), 1);
    EXPECT_TRUE(Reaches("SceneLoadingSquad"));
}

TEST_F(TestSeriesTest, TheNextButtonShowsOnlyWhileTheListsSettleOnDifferentTeams) {
    const Ref<TestSeriesManager> screen = Open();
    ASSERT_TRUE(screen->NextButton->ActiveSelf());
    const Ref<ui::RecyclingList> theirs = screen->oppoScrollController->myScroller;
    // Row 2 is where the player's list starts, so the same row here puts the same team on both
    // sides and the button must go. A frame has to run before the screen is checked against the
    // jump.
    theirs->JumpToDataIndex(2);
    Step();
    EXPECT_EQ(screen->oppoIndex, 2);
    EXPECT_EQ(screen->curOppTeamId, screen->curPlayerTeamId);
    EXPECT_FALSE(screen->NextButton->ActiveSelf());

    theirs->JumpToDataIndex(7);
    Step();
    EXPECT_EQ(screen->curOppTeamId, screen->oppoScrollController->GetTeamIdFromIndex(7));
    EXPECT_TRUE(screen->NextButton->ActiveSelf());

    // The single test type: the arrows refill the list and bring back its first row.
    screen->OnOppoNextTeamTypeClicked();
    screen->OnOppoPrevTeamTypeClicked();
    Step();
    // The list stood on row 7 before the arrows, so the 3 below shows that the refill went back to
    // the starting row.
    EXPECT_EQ(screen->curOpponentTeamTypePointer, 0);
    EXPECT_EQ(screen->oppoIndex, 3);
    EXPECT_EQ(screen->oppoTeamTypeText->Text(), "TEST");
}

TEST_F(TestSeriesTest, TheSelectorsStopAtTheirEndsAndTheChoiceIsStored) {
    const Ref<TestSeriesManager> screen = Open();
    screen->OnPlayerSelectionNextButtonClicked();
    // One press and the whole state expected after it. The rows form a sequence, each starting
    // from what the one before left: the overs begin at 30 and run 60, 90, 90, 60, 30, 15, 15, so
    // moving or dropping a row changes what the later ones must expect.
    struct Press {
        void (TestSeriesManager::*press)();
        std::string overs, difficulty;
        bool oversNext, oversPrev, diffNext, diffPrev;
    };
    const Press presses[] = {
        // Hard, the last of the two difficulties, has no next from the start.
        {&TestSeriesManager::OnOversNextClicked, "60", "HARD", true, true, false, true},
        {&TestSeriesManager::OnOversNextClicked, "90", "HARD", false, true, false, true},
        {&TestSeriesManager::OnOversNextClicked, "90", "HARD", false, true, false, true},
        {&TestSeriesManager::OnOversPrevClicked, "60", "HARD", true, true, false, true},
        {&TestSeriesManager::OnOversPrevClicked, "30", "HARD", true, true, false, true},
        {&TestSeriesManager::OnOversPrevClicked, "15", "HARD", true, false, false, true},
        {&TestSeriesManager::OnOversPrevClicked, "15", "HARD", true, false, false, true},
        {&TestSeriesManager::OnDifficulyNextClicked, "15", "HARD", true, false, false, true},
        {&TestSeriesManager::OnDifficulyPrevClicked, "15", "MEDIUM", true, false, true, false},
        {&TestSeriesManager::OnDifficulyPrevClicked, "15", "MEDIUM", true, false, true, false},
    };
    for (const Press& press : presses) {
        (screen.Get()->*press.press)();
        SCOPED_TRACE(press.overs + " " + press.difficulty);
        EXPECT_EQ(screen->textOvers->Text(), press.overs);
        EXPECT_EQ(screen->textDifficulty->Text(), press.difficulty);
        // Some rows press past an end, where a disabled button would have stopped a tap: the value
        // has to stay put and the button stay disabled.
        EXPECT_EQ(screen->oversNextButton->Interactable(), press.oversNext);
        EXPECT_EQ(screen->oversPrevButton->Interactable(), press.oversPrev);
        EXPECT_EQ(screen->diffNextButton->Interactable(), press.diffNext);
        EXPECT_EQ(screen->diffPrevButton->Interactable(), press.diffPrev);
    }
    // Called straight from the settings, without the stadium panel, and the fixed ground is stored
    // all the same. The last row left 15 overs and MEDIUM, which is stored as 2 where HARD is 3.
    screen->LoadGame();
    EXPECT_EQ(Prefs::GetInt(GameData::PREFS_MATCH_OVERS), 15);
    EXPECT_EQ(Prefs::GetInt(GameData::PREFS_MATCH_DIFFICULTY), 2);
    EXPECT_EQ(Prefs::GetString(GameData::PREFS_SELECTED_STADIUM), "1");
}

TEST_F(TestSeriesTest, BackFromTheTeamsLeavesForTheHome) {
    const Ref<TestSeriesManager> screen = Open();
    screen->OnPlayerSelectionBackButtonClicked();
    EXPECT_TRUE(Reaches("SceneLoadingHome"));
}

TEST_F(TestSeriesTest, ASavedTestMatchResumedGoesStraightToTheMatch) {
    Game();
    MatchStateSaver::SaveMatchState(
        {.version = "v216",
         .formats = {{2, xml::Parse("<format id='2'><player_team_type>TEST</player_team_type>"
                                    "<opponent_team_type>TEST</opponent_team_type></format>")}}});
    // The match is saved before the scene opens, because the choice between popup and set-up is
    // already made when Open() returns.
    const Ref<TestSeriesManager> screen = Open();
    EXPECT_TRUE(screen->PanelSavedGamePopup->ActiveSelf());
    EXPECT_FALSE(screen->PanelHome->ActiveSelf()) << "the set-up is not shown";
    // The team lists stay empty while the popup is up, so the team type found in Prefs at the end
    // cannot come from a choice made in them.
    EXPECT_EQ(screen->playerScrollController->RowCount(), 0);
    Drive("tap \"CONTINUE\"");
    EXPECT_TRUE(Reaches("SceneLoadingMatch"));
    EXPECT_EQ(Prefs::GetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM_TYPE), "TEST");
}

}  // namespace
}  // namespace game

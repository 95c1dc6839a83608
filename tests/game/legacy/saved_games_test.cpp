/*
 * Runs the check for a resumable match against a small hand-built window and a save file written
 * through MatchStateSaver. The fixture selects format 1; each test then saves some formats, calls
 * Check() and, if the window opened, answers it through OnYes or OnNo. The result comes back
 * through one of two callbacks, which write a word into the shared answer field, and "none" there
 * means the window is still waiting for the player.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "game/foundation/config/game_data.h"
#include "game/legacy/saved_games/saved_game_checker.h"
#include "game/match/saved/match_state_saver.h"
#include "platform/storage/data_files.h"
#include "platform/storage/prefs.h"
#include "support/services_test.h"

namespace game {
namespace {

using platform::Prefs;

class SavedGamesTest : public ServicesTest {
protected:
    SavedGamesTest() {
        StartServices();
        Prefs::SetInt(GameData::PREFS_MATCH_FORMAT, 1);
        // The window starts inactive, so finding it active later proves that the check opened it.
        Build(R"(<Node name='Window' active='false'>
                   <SavedGameChecker loadSavedGameWindow='@.' continueGameButton='@Continue'/>
                   <Node name='Continue'><Button/></Node>
                 </Node>)");
        checker = The<SavedGameChecker>();
        window = NodeAt("Window");
        button = The<ui::Button>();
    }

    static void Save(const std::string& version, std::vector<int> formats) {
        MatchState state{.version = version};
        for (const int id : formats) {
            // The two team types differ, so a resume that swapped the sides would show.
            state.formats.push_back(
                {id,
                 xml::Parse(fmt::format("<format id='{}'><player_team_type>MPL</player_team_type>"
                                        "<opponent_team_type>ODI</opponent_team_type></format>",
                                        id))});
        }
        MatchStateSaver::SaveMatchState(state);
    }

    /// Runs a check and tells which answer came.
    std::string Check() {
        // Cleared first, so an earlier check's answer cannot pass for this one. The callbacks
        // write to a field, not a local, because OnYes or OnNo may call them after Check() has
        // returned.
        answer = "none";
        checker->CheckSavedGames([this] { answer = "continue"; }, [this] { answer = "new"; });
        return answer;
    }

    Ref<SavedGameChecker> checker;
    Ref<Node> window;
    Ref<ui::Button> button;
    std::string answer;
};

TEST_F(SavedGamesTest, NothingOfThisFormatToResumeSetsTheScreenUpAtOnce) {
    EXPECT_EQ(Check(), "new") << "no file";
    Save("v216", {2});
    const std::string file = *platform::DataFiles::Read(MatchStateSaver::XML_FILE);
    EXPECT_EQ(Check(), "new");
    EXPECT_FALSE(window->ActiveSelf());
    EXPECT_EQ(*platform::DataFiles::Read(MatchStateSaver::XML_FILE), file) << "left alone";
}

TEST_F(SavedGamesTest, ContinuingHandsOverTheTeamTypesAndAsksTheMatchToResume) {
    // Format 1 comes second, so it has to be found by its id and not by its place.
    Save("v216", {2, 1});
    EXPECT_EQ(Check(), "none");
    EXPECT_TRUE(window->ActiveSelf());
    EXPECT_TRUE(button->Interactable());
    checker->OnYes();
    EXPECT_EQ(answer, "continue");
    EXPECT_EQ(Prefs::GetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM_TYPE), "MPL");
    EXPECT_EQ(Prefs::GetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM_TYPE), "ODI");
    EXPECT_EQ(Prefs::GetInt("LOAD_MATCH_STATE"), 1);
}

TEST_F(SavedGamesTest, AnotherVersionCanOnlyBeDiscardedAndANewGameDeletesOnlyThisFormat) {
    for (const std::string version : {"v215", ""}) {
        SCOPED_TRACE(version);
        Save(version, {1, 2});
        // The first pass leaves the button disabled; enabling it again makes the second pass prove
        // that the check itself disables it.
        button->SetInteractable(true);
        EXPECT_EQ(Check(), "none");
        EXPECT_TRUE(window->ActiveSelf());
        EXPECT_FALSE(button->Interactable());
        checker->OnNo();
        EXPECT_EQ(answer, "new");
        EXPECT_FALSE(window->ActiveSelf());
        const std::optional<MatchState> left = MatchStateSaver::LoadMatchState();
        ASSERT_TRUE(left);
        ASSERT_EQ(left->formats.size(), 1u);
        EXPECT_EQ(left->formats.front().id, 2);
        // Format 2 is still in the file, but the current format is 1, so the answer comes without
        // the window.
        EXPECT_EQ(Check(), "new") << "nothing is left to resume";
    }
}

}  // namespace
}  // namespace game

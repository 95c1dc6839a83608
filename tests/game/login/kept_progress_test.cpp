#include <cerrno>

#include "engine/scene/world.h"
#include "game/foundation/start_up/problem_screen.h"
#include "login_test.h"
#include "platform/storage/data_files.h"
#include "platform/storage/prefs.h"
#include "support/game_program.h"

namespace game {
namespace {

using platform::DataFiles;
using testing::HasSubstr;
using testing::Not;

/// The player's folder on a disk that fails, and the game's own files damaged.
class KeptProgressTest : public LoginTest {
protected:
    ~KeptProgressTest() override {
        DataFiles::SimulateFailingDisk(0);
        resources::Unmount(damaged.path);
    }

    /// The player's files as they lie on the disk, by name.
    std::map<std::string, std::string> KeptFiles() const {
        std::map<std::string, std::string> kept;
        for (const char* name : {"prefs.json", "device_id", "server/server.sqlite"})
            kept[name] = files::Read(data.path / name).value_or("missing");
        return kept;
    }

    TemporaryFolder damaged;
};

// A full or read-only disk under the player's folder: the game opens on a screen that names the
// folder, says what is wrong and how to choose another, and touches nothing that was kept.
TEST_F(KeptProgressTest, AFolderThatCannotBeWrittenEndsOnAScreenThatNamesItAndKeepsAll) {
    SignIn();
    Quit();
    const std::map<std::string, std::string> before = KeptFiles();
    const struct {
        int error;
        const char *title, *why;
    } disks[] = {{ENOSPC, "The disk is full", "is full, so the game cannot save"},
                 {EROFS, "Your progress cannot be saved", "(Read-only file system)"}};
    for (const auto& [error, title, why] : disks) {
        SCOPED_TRACE(title);
        DataFiles::SimulateFailingDisk(error);
        Drive(fmt::format("wait scene {} 10\nwait text \"{}\"", ProblemScreen::kScene, title));
        EXPECT_TRUE(Shows(why));
        EXPECT_TRUE(Shows(data.path.string()));
        EXPECT_TRUE(Shows("--data-dir DIR"));
        Drive("wait 3");
        EXPECT_EQ(scenes::Current(), ProblemScreen::kScene) << "no scene follows it";
        Drive("tap \"QUIT\"");
        EXPECT_TRUE(World::Current().QuitRequested());
        Quit();
        DataFiles::SimulateFailingDisk(0);
        EXPECT_EQ(KeptFiles(), before);
    }
    // With room again, the saved sign-in goes home by itself.
    Drive("wait scene MainScene_NFTMode 60");
}

// The disk fills while the game plays: the player is told that his settings could not be saved,
// and why, once; they are saved as soon as there is room again.
TEST_F(KeptProgressTest, ASaveThatFailsWhilePlayingIsToldInWordsAndMadeLater) {
    SignIn();
    DataFiles::SimulateFailingDisk(ENOSPC);
    platform::Prefs::SetInt("kept_progress_test", 7);
    Drive("wait text \"Your settings could not be saved\" 5");
    EXPECT_TRUE(Shows(fmt::format("the disk that holds {} is full", data.path.string())));
    Drive("tap DamagedFiles/Popup/Frame/Buttons/Ok\nwait 2");
    EXPECT_FALSE(Shows("could not be saved")) << "told once";
    DataFiles::SimulateFailingDisk(0);
    Drive("wait 1");
    EXPECT_THAT(files::Read(data.path / "prefs.json").value_or(""),
                HasSubstr("\"kept_progress_test\":7"));
}

// A scene of the game's own cut short: the game ends on a screen that says its files are damaged
// and how to mend them, where the title waited for ever.
TEST_F(KeptProgressTest, AGameFileCutShortEndsOnAScreenThatSaysHowToMendIt) {
    files::Write(damaged.path / "scenes/MainScene_NFTMode.xml", "<Scene>\n  <Node name=\"Can");
    resources::Mount(damaged.path);
    OpenLogin();
    Drive("tap Login/Guest\nwait control \"ACCEPT\"");
    // The damaged file is reported as the fault that it is, which a wait throws for.
    EXPECT_THROW(Drive(fmt::format("tap \"ACCEPT\"\nwait scene {} 30", ProblemScreen::kScene)),
                 drive::Failure);
    EXPECT_THAT(errors::Last(), HasSubstr("scenes/MainScene_NFTMode.xml"));
    errors::Reset();
    Drive(fmt::format("wait scene {} 10\nwait text \"The game's files are damaged\"",
                      ProblemScreen::kScene));
    EXPECT_TRUE(Shows("scenes/MainScene_NFTMode.xml is damaged"));
    EXPECT_TRUE(Shows("build the game again, or install it again"));
    // And the process ends as a failure, as one whose files were found damaged at its start.
    EXPECT_THAT(Game().Problem().value_or("none"), HasSubstr("scenes/MainScene_NFTMode.xml"));
}

// The problem screen says only what stopped the game. Opened by `--scene`, it came up as an empty
// panel: it is no scene to start in.
TEST(ProblemScreenByName, IsNoSceneToStartIn) {
    const GameProgramRun list = RunGameProgram("--scene list");
    EXPECT_EQ(list.status, 0);
    EXPECT_THAT(list.printed, HasSubstr("MainScene_NFTMode\n"));
    EXPECT_THAT(list.printed, Not(HasSubstr(ProblemScreen::kScene)));
    const GameProgramRun named = RunGameProgram(fmt::format("--scene {}", ProblemScreen::kScene));
    EXPECT_EQ(named.status, 1);
    EXPECT_THAT(named.printed, HasSubstr("opens by itself when the game cannot go on"));
}

}  // namespace
}  // namespace game

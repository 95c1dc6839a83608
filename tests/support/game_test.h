#pragma once

#include <gtest/gtest.h>

#include <sstream>

#include "drive/driver/driver.h"
#include "drive/driver/outbox.h"
#include "drive/driver/sight.h"
#include "engine/core/errors.h"
#include "engine/core/files.h"
#include "engine/render/screen.h"
#include "engine/scene/objects.h"
#include "platform/storage/data_files.h"
#include "support/tests_folder.h"

/// A test of the whole game in this process, with its embedded server and a fresh data folder, on a
/// stepped clock and without drawing. Any error that the engine catches fails it at once.
class GameTest : public testing::Test {
protected:
    GameTest() { engine::errors::Reset(); }
    void TearDown() override {
        driver.reset();
        EXPECT_EQ(engine::errors::Count(), 0) << engine::errors::Last();
    }

    /// May be changed until the game is launched. An empty `game.firstScene` gives an empty world.
    drive::SteppedGame::Options options{.drawing = drive::SteppedGame::Drawing::Never};

    /// Launches the game at the first call; its first scene loads in the first frame.
    drive::Driver& Game() {
        if (!driver) driver.emplace(options, answers);
        return *driver;
    }
    /// Ends the game. With `options.game.dataFolder` set, the next launch finds its data.
    void Quit() { driver.reset(); }

    /// Cuts each downloaded ground's scene to half, as a failing disk would while the game runs,
    /// and gives how many there were.
    static int CutDownloadedGrounds() {
        int cut = 0;
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(platform::DataFiles::Path("cache"))) {
            const std::filesystem::path& file = entry.path();
            if (file.extension() != ".xml" || file.parent_path().filename() != "Stadium") continue;
            const std::string scene = engine::files::Read(file).value_or("");
            engine::files::Write(file, scene.substr(0, scene.size() / 2));
            ++cut;
        }
        return cut;
    }

    /// Waits for the notice of a ground that cannot load: the damaged file is reported as the
    /// fault that it is, which a wait would throw for.
    void AwaitTheGroundsNotice() {
        EXPECT_THROW(Drive("wait scene GameScene 60\nwait text \"could not be loaded\" 60"),
                     drive::Failure);
        EXPECT_THAT(engine::errors::Last(), testing::HasSubstr("Stadium/"));
        engine::errors::Reset();
        Drive("wait text \"could not be loaded\" 60");
    }

    /// Runs lines of driver commands and gives what they print. Throws `drive::Failure`.
    std::string Drive(const std::string& commands) {
        std::istringstream lines(commands);
        answers.str("");
        Game().RunLines(lines, "test");
        return answers.str();
    }
    /// Runs a script below tests/flows, such as "steps/open_login.drive".
    void DriveFile(std::string_view name) { Game().RunFile(TestsFolder() / "flows" / name); }
    /// Launches the game and takes a new guest to the home scene. With matches to its name, the
    /// account skips the tutorial and may meet people.
    void SignIn(int matchesPlayed = 2) {
        options.game.newcomerMatches = matchesPlayed;
        DriveFile("steps/log_in.drive");
    }
    /// The same with an e-mail account, which also owns a tradeable team.
    void SignUp(int matchesPlayed = 2) {
        options.game.newcomerMatches = matchesPlayed;
        DriveFile("steps/sign_up.drive");
    }
    /// Takes the one mail out of the embedded server's outbox.
    static std::string TakeMailedCode() {
        return drive::TakeMailedCode(platform::DataFiles::Path("server"));
    }
    /// Adds and wakes the nodes of a scene text, given without its `<Scene>` element.
    void Build(const std::string& nodes) {
        Game();
        engine::World::Current().AddScene("<Scene>" + nodes + "</Scene>");
    }

    void Step(int frames = 1) { Game().Step(frames); }
    void RunFor(float seconds) { Game().RunFor(seconds); }
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float limitSeconds = 30) {
        return Game().RunUntil(condition, limitSeconds);
    }

    /// Runs `check` with the screen at 21:9, 16:9 and 4:3 in turn, each laid out again, and gives
    /// the screen its size back; `check` gets the shape's name, such as " at 1920x1080".
    void AtEachShape(const std::function<void(const std::string& shape)>& check) {
        const int width = engine::Screen::Width(), height = engine::Screen::Height();
        for (const auto [shapeWidth, shapeHeight] :
             {std::pair{2560, 1080}, {1920, 1080}, {1440, 1080}}) {
            engine::Screen::Resize(shapeWidth, shapeHeight);
            Drive("wait 0.5");
            check(" at " + std::to_string(shapeWidth) + "x" + std::to_string(shapeHeight));
        }
        engine::Screen::Resize(width, height);
    }

    static bool Shows(std::string_view text) { return drive::sight::Shows(text); }
    template <class T>
    static engine::Ref<T> The() {
        return engine::FindByType<T>(engine::Inactive::Include);
    }

private:
    std::ostringstream answers;
    std::optional<drive::Driver> driver;
};

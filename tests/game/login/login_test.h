/*
 * Starts the game on throwaway folders, with an empty home scene mounted in place of the real one,
 * and gathers every logged line for the tests to search. The constructor sets this up before a
 * test body runs, and the destructor undoes the mount and the listener.
 */
#pragma once

#include <gmock/gmock.h>

#include <mutex>

#include "engine/assets/resources.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/scenes.h"
#include "game/prelude.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"

namespace game {

/// The real game up to the home scene, which is left empty. The log is kept.
class LoginTest : public GameTest {
protected:
    LoginTest() {
        options.game.dataFolder = data.path;
        files::Write(emptyHome.path / "scenes/MainScene_NFTMode.xml", "<Scene/>");
        resources::Mount(emptyHome.path);
        log::SetListener([this](log::Level, std::string_view line) {
            const std::lock_guard lock(logMutex);
            logged.append(line) += '\n';
        });
    }
    ~LoginTest() override {
        // The listener captures this, so it goes before the members that it writes to are
        // destroyed.
        log::SetListener({});
        resources::Unmount(emptyHome.path);
    }

    void OpenLogin() { DriveFile("steps/open_login.drive"); }

    std::string Logged() {
        // The copy is made under the lock, as a line may be logged meanwhile.
        const std::lock_guard lock(logMutex);
        return logged;
    }

    TemporaryFolder data;

private:
    TemporaryFolder emptyHome;
    std::mutex logMutex;
    std::string logged;
};

}  // namespace game

#pragma once

#include "platform/services.h"
#include "support/temporary_folder.h"
#include "support/world_test.h"

/// A base of its own, so that the folder outlives the world that saves into it.
struct WithDataFolder {
    TemporaryFolder dataFolder;
};

/// A world with the platform's services on a fresh data folder.
class ServicesTest : protected WithDataFolder, public WorldTest {
protected:
    void StartServices(const std::string& serverUrl = {}, const std::string& link = {}) {
        world.Install<platform::Services>(
            platform::Services::Options{dataFolder.path, serverUrl, link, true});
    }

    /// Like RunUntil, but the clock stands still while an answer is on its way.
    [[nodiscard]] bool RunOnlineUntil(const std::function<bool()>& condition,
                                      float limitSeconds = 30) {
        return RunUntil([&] { return platform::Services::WaitUntilIdle() && condition(); },
                        limitSeconds);
    }

    void RunOnlineFor(float seconds) {
        (void)RunOnlineUntil([] { return false; }, seconds);
    }
};

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "support/game_test.h"

namespace {

/// The game's log writes a warning or an error out at once, so each one must be a fault worth
/// the look: these flows play the modes through, the embedded server with them, and meet none.
class QuietLogTest : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    QuietLogTest() {
        engine::log::SetListener([this](engine::log::Level level, std::string_view line) {
            const std::lock_guard lock(mutex);
            if (level != engine::log::Level::Info) loud.emplace_back(line);
        });
    }
    ~QuietLogTest() override { engine::log::SetListener({}); }

    std::mutex mutex;
    std::vector<std::string> loud;
};

TEST_P(QuietLogTest, PlayedThroughItLogsNoWarningOrError) {
    DriveFile(std::string(GetParam()) + ".drive");
    Quit();
    const std::lock_guard lock(mutex);
    EXPECT_THAT(loud, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Flows, QuietLogTest,
                         testing::Values("bot_match", "classic_match", "net_practice", "tournament",
                                         "cards"));

}  // namespace

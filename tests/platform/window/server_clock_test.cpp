#include "platform/window/server_clock.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// The server's clock is 5,000 ms behind the game's. Events are taken in late by whatever the
// frame was doing; the one taken in at once tells the difference, for those before and after.
TEST(ServerClock, AnEventIsPlacedWhenItHappenedOnceOneCameAtOnce) {
    ServerClock clock;
    constexpr uint32_t kBehind = 5000;
    struct Case {
        uint32_t happened, takenIn, placed;
    };
    const Case cases[] = {
        {1000, 1040, 1000 + 40},  // nothing better known yet: as if taken in at once
        {1100, 1101, 1100 + 1},   // a closer bound
        {1200, 1256, 1200 + 1},   // taken in a frame late, placed when it happened
        {1300, 1300, 1300},       // the exact difference
        {1400, 1430, 1400},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(clock.Moved(c.happened - kBehind, c.takenIn), c.placed) << c.happened;
    }
}

TEST(ServerClock, EitherClockMayWrap) {
    ServerClock clock;
    const uint32_t nearTheEnd = 0xFFFFFFF0u;
    EXPECT_EQ(clock.Moved(nearTheEnd, 100), 100u);
    // Both clocks go on past their ends: 0x20 ms later, and taken in 30 ms late.
    EXPECT_EQ(clock.Moved(nearTheEnd + 0x20, 100 + 0x20 + 30), 100u + 0x20);
}

}  // namespace
}  // namespace platform

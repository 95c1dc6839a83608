#include <gtest/gtest.h>

#include "platform/window/window.h"

namespace platform {
namespace {

// A window asked for no size wants 1280x720. Where the display has less room, it takes the
// display's own shape, between 4:3 and 21:9, as large as fits: never a window cut at both sides.
TEST(FirstWindow, FitsTheDisplayItOpensOn) {
    const struct {
        glm::ivec2 room, size;
    } cases[] = {
        {{1920, 1080}, {1280, 720}}, {{1280, 720}, {1280, 720}},  {{1024, 768}, {1024, 768}},
        {{1024, 738}, {1024, 738}},  {{1280, 600}, {1280, 600}},  {{800, 600}, {800, 600}},
        {{2560, 600}, {1400, 600}},  {{1024, 1280}, {1024, 768}}, {{0, 0}, {1280, 720}},
    };
    for (const auto& [room, size] : cases) {
        const glm::ivec2 fitted = Window::FitToDisplay({1280, 720}, room);
        EXPECT_EQ(fitted, size) << room.x << "x" << room.y;
        if (room.x > 0) EXPECT_TRUE(fitted.x <= room.x && fitted.y <= room.y);
    }
}

}  // namespace
}  // namespace platform

// The bowler's side of the batting screen: what is said about the ball and the bowler stays in
// sight, whole and uncovered, at every shape of screen.

#include "engine/render/screen.h"
#include "engine/ui/rect.h"
#include "support/match_test.h"

namespace game {
namespace {

using HudLayoutTest = MatchTest;

TEST_F(HudLayoutTest, TheBallsSpeedAndTheBowlersKindAreClearOfEverythingElse) {
    EnterMatch();
    // The ball on its way, the striker and the bowler named at the foot of the screen.
    ASSERT_TRUE(RunToDelivery());
    Drive("wait 0.5");
    const auto box = [](std::string_view path) {
        return ui::Rect::Of(FindNode(path, Inactive::Include))->ScreenBox();
    };
    const int width = Screen::Width(), height = Screen::Height();
    for (const auto [shapeWidth, shapeHeight] : {std::pair{1680, 720}, {1280, 720}, {1024, 768}}) {
        SCOPED_TRACE(fmt::format("at {}x{}", shapeWidth, shapeHeight));
        Screen::Resize(shapeWidth, shapeHeight);
        Step(2);
        // The signal's pill under the radar hid "BALL SPEED" at 16:9.
        EXPECT_FALSE(box("SlideOver/Connection").Overlaps(box("FieldingOverlay/BallSpeed")));
        // The bowler's kind under his name, at the foot of the screen, has room to be read.
        const ui::Box screen{Vec2(0), Vec2(shapeWidth, shapeHeight)};
        const ui::Box kind = box("Duel/Plate/Kind");
        EXPECT_TRUE(screen.Contains(kind));
        EXPECT_GE(kind.min.y, kind.Size().y / 2) << "the kind's line sits on the screen's edge";
    }
    Screen::Resize(width, height);
}

}  // namespace
}  // namespace game

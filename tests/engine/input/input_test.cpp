/*
 * Feeds raw key and finger events to the engine and checks what a game sees of them frame by
 * frame. Events wait until Step(), so the tests send some, step, and then ask. A press or release
 * shows for one frame; held lasts from one to the other.
 */
#include "support/ui_test.h"

namespace engine::input {
namespace {

using InputTest = UiTest;

TEST_F(InputTest, AKeyIsPressedForOneFrameHoweverItRepeats) {
    Input().KeyDown("RightShift");
    EXPECT_FALSE(KeyHeld("RightShift"));
    Step();
    EXPECT_TRUE(KeyPressed("rightshift"));
    Input().KeyDown("RightShift");
    Step();
    EXPECT_TRUE(KeyHeld("RightShift"));
    EXPECT_FALSE(KeyPressed("RightShift"));
    Input().ReleaseAll();
    Step();
    EXPECT_TRUE(KeyReleased("RightShift"));
    EXPECT_FALSE(KeyHeld("RightShift"));
}

TEST_F(InputTest, ATapWithinOneFrameShowsBothEnds) {
    // Both events arrive before one Step(), yet they are told in two frames: Began, then Ended,
    // then no touch.
    Input().PointerDown(0, {5, 6});
    Input().PointerUp(0, {5, 6});
    Step();
    EXPECT_TRUE(PointerPressed());
    EXPECT_EQ(Touches()[0].phase, TouchPhase::Began);
    Step();
    EXPECT_TRUE(PointerReleased());
    EXPECT_EQ(Touches()[0].phase, TouchPhase::Ended);
    Step();
    EXPECT_TRUE(Touches().empty());
}

TEST_F(InputTest, ThePointerFollowsTheFirstFinger) {
    Input().PointerDown(0, {10, 10});
    Input().PointerDown(1, {500, 500});
    Step();
    Input().PointerMove(0, {14, 10});
    // Finger 1 lifts, but the pointer stays held by finger 0, whose x goes from 10 to 14.
    Input().PointerUp(1, {500, 500});
    Step();
    EXPECT_TRUE(PointerHeld());
    EXPECT_EQ(PointerPosition(), Vec2(14, 10));
    EXPECT_EQ(Touches()[0].delta, Vec2(4, 0));
}

}  // namespace
}  // namespace engine::input

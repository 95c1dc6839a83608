/*
 * Turns taps, drags and key presses into input events and steps the world's frames around them, so
 * that the interface has had time to react when a call returns. Places are screen points, or paths
 * of nodes whose boxes are looked up at the moment of the call.
 */
#pragma once

#include "engine/input/input_system.h"
#include "engine/render/screen.h"
#include "engine/ui/rect.h"
#include "support/world_test.h"

/// A test that touches the interface, on a screen with one pixel to a unit.
class UiTest : public WorldTest {
protected:
    static constexpr int kMouse = engine::input::kMouse;

    UiTest() { engine::Screen::Resize(1920, 1080); }

    /// Builds the nodes under a canvas, and lays them out.
    void BuildCanvas(const std::string& nodes) {
        Build("<Node name='Canvas'><Canvas/>" + nodes + "</Node>");
        Step();
    }

    static engine::input::InputSystem& Input() {
        return engine::World::Get<engine::input::InputSystem>();
    }
    static engine::ui::Box BoxOf(std::string_view path) {
        return engine::ui::Rect::Of(NodeAt(path))->ScreenBox();
    }

    void Tap(engine::Vec2 point) {
        Input().PointerDown(kMouse, point);
        // No frame passes between press and release.
        Input().PointerUp(kMouse, point);
        Step(2);
    }
    void Tap(std::string_view path) { Tap(BoxOf(path).Center()); }

    void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 8) {
        Input().PointerDown(kMouse, from);
        for (int frame = 1; frame <= frames; ++frame) {
            Step();
            // In 8 frames from x = 0 to 80 the pointer goes to 10, 20 and on to 80, so it has
            // reached `to` before the release.
            Input().PointerMove(kMouse, engine::math::Lerp(from, to, 1.0f * frame / frames));
        }
        Step();
        Input().PointerUp(kMouse, to);
        Step();
    }

    void Press(const std::string& key) {
        Input().KeyDown(key);
        Step();
        Input().KeyUp(key);
        Step();
    }
};

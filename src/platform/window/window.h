#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace platform {

/// The game's window, with its GL context current on this thread. It must outlive the world.
class Window {
public:
    struct Options {
        std::string title;
        glm::ivec2 size{1280, 720};
        /// `size` is only a wish, for no size was asked for: on a display too small for it the
        /// window opens as FitToDisplay says.
        bool fitDisplay = false;
        bool fullscreen = false;
        /// Draws into memory and needs no display.
        bool offscreen = false;
    };

    /// The size of a window that wants `wanted` on a display with room for `room` (its area
    /// without panels and window frames): `wanted` where it fits, or else the largest of the
    /// display's own shape that fits, kept between 4:3 and 21:9 as the interface lays out.
    static glm::ivec2 FitToDisplay(glm::ivec2 wanted, glm::ivec2 room);

    /// Throws std::runtime_error, with one line for the player, if there is no display or no GL.
    explicit Window(const Options& options);
    ~Window();

    /// Lends the world's input and device the clipboard, the text keyboard and the gamepad, and
    /// tells the device its `Renderer`.
    void Connect();
    /// What draws, as GL names it (such as "llvmpipe (LLVM 15.0.6, 256 bits)").
    std::string Renderer() const;
    /// Passes what has happened since the last call on to the world, each event with how long
    /// it has waited.
    void PollEvents();
    /// Idles for so many seconds, taking note of each event as it comes, so that a key pressed
    /// between frames is known to have gone down when it did.
    void WaitForEvents(double seconds);
    /// Shows the frame. Offscreen, it waits until the frame is drawn.
    void Present();
    bool IsMinimised() const;

private:
    struct Parts;

    void Handle(const void* event, float pixelsPerPoint);

    std::unique_ptr<Parts> parts;
};

}  // namespace platform

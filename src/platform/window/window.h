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
        bool fullscreen = false;
        /// Draws into memory and needs no display.
        bool offscreen = false;
    };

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

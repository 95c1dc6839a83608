#pragma once

#include <memory>

#include "engine/core/math.h"

union SDL_Event;

namespace platform {

/// Turns SDL's events into the engine's input, and holds the gamepads open.
class EventFeed {
public:
    EventFeed();
    ~EventFeed();

    /// `pixelsPerPoint` scales the window's coordinates to the screen's.
    void Feed(const SDL_Event& event, float pixelsPerPoint);
    void Rumble(int milliseconds);

private:
    struct Gamepads;

    void FeedFinger(const SDL_Event& event);
    void FeedGamepad(const SDL_Event& event);
    void FeedAxis(int axis, float tilt);

    std::unique_ptr<Gamepads> gamepads;
    /// The system's id of each finger that is down, by the engine's; `kNoFinger` where free.
    std::vector<int64_t> fingers;
};

}  // namespace platform

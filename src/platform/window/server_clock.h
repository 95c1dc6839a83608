#pragma once

#include <cstdint>
#include <optional>

namespace platform {

/// Moves the times that a display server stamps on its input events onto the game's clock of
/// milliseconds. The two clocks differ by a constant. An event can't be taken in before it
/// happened, so each one bounds that difference from one side, and the closest bound is kept: the
/// error is the shortest delay that any event had. Both clocks may wrap.
class ServerClock {
public:
    /// When the event stamped `stamp` happened, on the game's clock; `now` is when it was taken
    /// in. Never later than `now`.
    uint32_t Moved(uint32_t stamp, uint32_t now);

private:
    /// `now - stamp` at its least.
    std::optional<uint32_t> offset;
};

}  // namespace platform

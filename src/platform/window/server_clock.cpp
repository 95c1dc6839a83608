#include "platform/window/server_clock.h"

namespace platform {
namespace {

/// How far `a` is ahead of `b`, on clocks that wrap.
int32_t Ahead(uint32_t a, uint32_t b) {
    return static_cast<int32_t>(a - b);
}

}  // namespace

uint32_t ServerClock::Moved(uint32_t stamp, uint32_t now) {
    const uint32_t bound = now - stamp;
    if (!offset || Ahead(*offset, bound) > 0) offset = bound;
    return stamp + *offset;
}

}  // namespace platform

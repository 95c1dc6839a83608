#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/date_time.h"

namespace engine {

/// The one clock. Only the world advances it, so the same steps give the same game.
class Time {
public:
    static constexpr float kFixedStep = 0.01f;
    /// Real seconds past which a frame counts as only this long: after a stall the game goes on
    /// from where it was, rather than leap.
    static constexpr float kLongestFrame = 1.0f / 3;

    /// Scaled seconds of this frame; inside a fixed step, the step.
    static float Delta() { return inFixedStep ? kFixedStep : delta; }
    static float RealDelta() { return realDelta; }
    /// Scaled seconds since the start.
    static double Now() { return now; }
    static double RealNow() { return realNow; }
    /// Scaled seconds that the fixed steps have reached: `Now` less what is left for the next.
    static double FixedNow() { return fixedNow; }
    /// The scaled time at a moment of real time in this frame or shortly before it, such as when
    /// a key went down.
    static double At(double realTime) { return now - std::max(0.0, realNow - realTime) * scale; }
    static int64_t Frame() { return frame; }
    /// A new scale counts from the next frame.
    static float Scale() { return scale; }
    static void SetScale(float value) { scale = value < 0 ? 0 : value; }
    /// Less than `kLongestFrame` while something must not be leapt over by one frame, such as a
    /// ball on its way to the bat: a slower machine then plays it slower, frame by frame. A new
    /// length counts from the next frame.
    static float LongestFrame() { return longestFrame; }
    static void SetLongestFrame(float seconds) {
        longestFrame = std::clamp(seconds, kFixedStep, kLongestFrame);
    }
    /// The device's calendar time: that of the start plus the real time since.
    static DateTime Utc() { return start.AddSeconds(realNow); }
    static void SetUtc(DateTime utc) { start = utc.AddSeconds(-realNow); }
    /// Frames a second that the window's loop aims at.
    static inline int targetFrameRate = 70;

private:
    friend class World;

    static inline float delta = 0, realDelta = 0, scale = 1, longestFrame = kLongestFrame;
    static inline double now = 0, realNow = 0, fixedNow = 0;
    static inline int64_t frame = 0;
    static inline bool inFixedStep = false;
    static inline DateTime start;
};

}  // namespace engine

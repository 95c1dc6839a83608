/*
 * Stores a curve's keys by whole milliseconds and draws a smooth cubic between neighbours, with
 * slopes chosen so that it doesn't overshoot them.
 */
#include "content_builder/clips/curve.h"

#include <cmath>
#include <iterator>

namespace builder {
namespace {

// Rounding lets times that differ only by float error, such as 0.3 and 0.1 + 0.2, share one key.
int Milliseconds(float time) {
    return static_cast<int>(std::lround(time * 1000));
}

template <class Key>
float Gradient(Key from, Key to) {
    return (to->second - from->second) / static_cast<float>(to->first - from->first);
}

}  // namespace

void Curve::Set(float time, float value) {
    keys[Milliseconds(time)] = value;
}

bool Curve::Has(float time) const {
    return keys.contains(Milliseconds(time));
}

// The value of the last key at or before the time, or of the first key if the time is earlier.
float Curve::Held(float time) const {
    if (keys.empty()) return 0;
    const auto after = keys.upper_bound(Milliseconds(time));
    return (after == keys.begin() ? after : std::prev(after))->second;
}

float Curve::Slope(Keys::const_iterator key, Ends ends) const {
    const auto next = std::next(key);
    if (key == keys.begin()) return ends == Ends::Moving ? Gradient(key, next) : 0;
    const float before = Gradient(std::prev(key), key);
    if (next == keys.end()) return ends == Ends::Moving ? before : 0;
    const float after = Gradient(key, next);
    // The harmonic mean: gradients 1 and 3 give 1.5. At a peak, a dip or a level stretch the slope
    // is 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float Curve::At(float time, Ends ends) const {
    const float at = time * 1000;
    const auto to = keys.upper_bound(static_cast<int>(std::floor(at)));
    // Past this line there are keys on both sides, which Slope relies on.
    if (to == keys.begin() || to == keys.end()) return Held(time);
    const auto from = std::prev(to);
    const auto span = static_cast<float>(to->first - from->first);
    const float t = (at - static_cast<float>(from->first)) / span;
    const float rest = 1 - t;
    return from->second + (to->second - from->second) * t * t * (3 - 2 * t) +
           span * t * rest * (Slope(from, ends) * rest - Slope(to, ends) * t);
}

}  // namespace builder

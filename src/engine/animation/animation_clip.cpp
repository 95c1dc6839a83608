/*
 * Evaluates animation tracks: `KeyAt` finds the key for a time, and `Sample` holds, blends or
 * curves from that key to the next. The caller keeps the key and passes it back as a hint, so the
 * tracks hold no playing state.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

namespace engine {
namespace {

/// The rate of change at a key, from its neighbours.
Vec4 SlopeAt(const AnimationTrack& track, size_t key) {
    // At either end the key stands in for its missing neighbour. There must be two keys, or the
    // time difference is 0.
    const size_t before = key > 0 ? key - 1 : key;
    const size_t after = std::min(key + 1, track.times.size() - 1);
    return (track.values[after] - track.values[before]) /
           (track.times[after] - track.times[before]);
}

Vec4 Spline(const AnimationTrack& track, size_t key, float t) {
    const float span = track.times[key + 1] - track.times[key];
    const Vec4 step = track.values[key + 1] - track.values[key];
    const Vec4 leaving = SlopeAt(track, key) * span - step;
    const Vec4 arriving = SlopeAt(track, key + 1) * span - step;
    // Meets both keys exactly, with their slopes. For values 0, 1, 0 at seconds 0, 1, 2, half a
    // second gives 0.625.
    return track.values[key] + t * step + t * (1 - t) * ((1 - t) * leaving - t * arriving);
}

}  // namespace

size_t AnimationTrack::KeyAt(float time, size_t hint) const {
    for (size_t key = hint; key < std::min(hint + 2, times.size()) && times[key] <= time; ++key) {
        if (key + 1 == times.size() || time < times[key + 1]) return key;
    }
    const auto later = std::ranges::upper_bound(times, time);
    return later == times.begin() ? 0 : later - times.begin() - 1;
}

Vec4 AnimationTrack::Sample(float time, size_t key) const {
    // The test for the last key must precede any use of `key + 1`.
    if (stepped || key + 1 == times.size() || time <= times[key]) return values[key];
    float t = (time - times[key]) / (times[key + 1] - times[key]);
    if (!eases.empty()) t = Evaluate(eases[key + 1], t);
    return smooth ? Spline(*this, key, t) : math::LerpUnclamped(values[key], values[key + 1], t);
}

void AnimationTrack::AlignQuaternions() {
    // Front to back, since each key is compared with its neighbour as already flipped.
    for (size_t key = 1; key < values.size(); ++key) {
        if (glm::dot(values[key - 1], values[key]) < 0) values[key] = -values[key];
    }
}

const AnimationTrack* AnimationClip::RootMotionTrack() const {
    if (rootMotionBone.empty()) return nullptr;
    for (const AnimationTrack& track : tracks) {
        if (track.node == rootMotionBone && track.property == "position") return &track;
    }
    return nullptr;
}

}  // namespace engine

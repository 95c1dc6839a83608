#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace engine {

/// The keys of one property of one node.
struct AnimationTrack {
    /// A path below the animator, empty for its own node; for a bone, just the name.
    std::string node;
    /// As in docs/animation.md, or "orientation" for keys that are quaternions (x, y, z, w).
    std::string property;
    /// Seconds, rising; at least one.
    std::vector<float> times;
    /// One for each time, or none when they are no numbers.
    std::vector<Vec4> values;
    /// The values as they were written, for fields that are no numbers. May be empty.
    std::vector<std::string> texts;
    /// Of the stretch that ends at each key; empty for all linear.
    std::vector<Ease> eases;
    bool stepped = false;
    bool smooth = false;
    /// Set for a bone: the value it returns to under a clip that leaves it out.
    std::optional<Vec4> rest;

    /// The last key at or before `time`, else the first. Quickest when it is `hint` or the next.
    size_t KeyAt(float time, size_t hint = 0) const;
    /// The value at `time`, given its `KeyAt`. Quaternions come out unnormalised.
    Vec4 Sample(float time, size_t key) const;
    /// Flips quaternion keys so that each is the short way from the one before.
    void AlignQuaternions();
};

struct AnimationEvent {
    float time = 0;
    std::string method;
    std::string argument;
    /// A path below the animator, empty for its own node.
    std::string target;
};

struct AnimationClip {
    std::string name;
    float length = 0;
    bool loop = false;
    /// Those of bones come first.
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
    /// The bone whose travel the animator's node can take over.
    std::string rootMotionBone;

    /// The position track of that bone; null when there is none.
    const AnimationTrack* RootMotionTrack() const;
    bool MovesBones() const { return !tracks.empty() && tracks.front().rest; }
};

}  // namespace engine

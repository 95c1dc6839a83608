#pragma once

#include <deque>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/animation/animated_property.h"
#include "engine/animation/animation_clip.h"

namespace engine {

/// Writes clips to the nodes below one root. Each track finds its property once.
class Poser {
public:
    struct Frame {
        const std::shared_ptr<const AnimationClip>& clip;
        float time;
        /// Keeps the root motion bone where it starts.
        bool inPlace;
    };

    explicit Poser(Ref<Node> root) : root(root) {}

    /// Makes the present pose the one that `Apply` blends from.
    void HoldPresentPose();
    /// Moves that pose on, as far as the clip has tracks for it.
    void Hold(const Frame& frame);
    /// `weight` is 0 for the held pose and 1 for the clip's.
    void Apply(const Frame& frame, float weight);

private:
    struct Slot {
        AnimatedProperty property;
        Vec4 held;
        std::optional<Vec4> rest;
        /// The `Apply` that last wrote it.
        unsigned written = 0;
    };
    struct BoundTrack {
        const AnimationTrack* track;
        Slot* slot;
        bool isRootMotion;
        size_t key = 0;

        Vec4 Sample(const Frame& frame);
    };
    struct BoundClip {
        /// Keeps the address that it is filed under from being used again.
        std::shared_ptr<const AnimationClip> clip;
        std::vector<BoundTrack> tracks;
    };

    BoundClip& Bind(const std::shared_ptr<const AnimationClip>& clip);
    Slot* FindSlot(const AnimationTrack& track);
    static void Write(const Slot& slot, Vec4 value, float weight);

    Ref<Node> root;
    std::deque<Slot> slots;
    /// By node and property.
    std::map<std::pair<std::string, std::string>, Slot*> slotsByName;
    std::unordered_map<const AnimationClip*, BoundClip> boundClips;
    unsigned applications = 0;
};

}  // namespace engine

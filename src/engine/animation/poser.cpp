/*
 * Binds the tracks of a clip to properties of nodes and writes their samples there. Clips that
 * move the same property share one slot, which also holds the value to blend from. Hold and
 * HoldPresentPose change only that held value, and Apply mixes it with the clip's sample and
 * writes the result.
 */
#include "engine/animation/poser.h"

#include "engine/core/errors.h"

namespace engine {

Vec4 Poser::BoundTrack::Sample(const Frame& frame) {
    const float time = isRootMotion && frame.inPlace ? 0 : frame.time;
    key = track->KeyAt(time, key);
    // What can't blend takes the value of its key as it is, with nothing between keys.
    return slot->property.Blends() ? track->Sample(time, key) : track->values[key];
}

void Poser::HoldPresentPose() {
    for (Slot& slot : slots) slot.held = slot.property.Read();
}

void Poser::Hold(const Frame& frame) {
    for (BoundTrack& bound : Bind(frame.clip).tracks) {
        // Properties that can't blend are left out, since Write never reads their held value.
        if (bound.slot->property.Blends()) bound.slot->held = bound.Sample(frame);
    }
}

void Poser::Apply(const Frame& frame, float weight) {
    BoundClip& clip = Bind(frame.clip);
    // Numbers this call, so that the slots it has not written can be told apart below.
    ++applications;
    for (BoundTrack& bound : clip.tracks) {
        const AnimationTrack& track = *bound.track;
        Slot& slot = *bound.slot;
        slot.written = applications;
        if (slot.property.IsText() && !track.texts.empty()) {
            slot.property.WriteText(track.texts[track.KeyAt(frame.time)]);
        } else {
            Write(slot, bound.Sample(frame), weight);
        }
    }
    if (!clip.clip->MovesBones()) return;
    // Bones that only other clips move go back to rest. After a clip that raised an arm, one that
    // moves just the legs lowers it again. A clip without bones has returned above and leaves the
    // figure alone.
    for (const Slot& slot : slots) {
        if (slot.rest && slot.written != applications) Write(slot, *slot.rest, weight);
    }
}

void Poser::Write(const Slot& slot, Vec4 value, float weight) {
    const AnimatedProperty& property = slot.property;
    property.Write(weight < 1 && property.Blends() ? property.Mix(slot.held, value, weight)
                                                   : value);
}

Poser::BoundClip& Poser::Bind(const std::shared_ptr<const AnimationClip>& clip) {
    if (const auto found = boundClips.find(clip.get()); found != boundClips.end()) {
        return found->second;
    }
    // A count of 1 means that only this entry still holds the clip. Such entries go before a new
    // one is added, so a reference from an earlier Bind may end here.
    std::erase_if(boundClips, [](const auto& entry) { return entry.second.clip.use_count() == 1; });

    BoundClip& bound = boundClips[clip.get()] = {clip};
    for (const AnimationTrack& track : clip->tracks) {
        Slot* slot = FindSlot(track);
        if (slot && (slot->property.IsText() || !track.values.empty())) {
            bound.tracks.push_back({&track, slot, &track == clip->RootMotionTrack()});
        } else if (!track.rest) {  // Only bones may be missing: a figure can do without its bat.
            errors::Report(root->Path(), fmt::format("clip {} can't animate {} of \"{}\"",
                                                     clip->name, track.property, track.node));
        }
    }
    return bound;
}

// A failed search leaves a null entry, so the next clip bound with such a track looks again and
// can find a node added since.
Poser::Slot* Poser::FindSlot(const AnimationTrack& track) {
    Slot*& slot = slotsByName[{track.node, track.property}];
    if (slot) return slot;
    const Ref<Node> node = track.node.empty() ? root
                           : track.rest       ? root->FindDescendant(track.node)
                                              : root->Find(track.node);
    if (!node) return nullptr;
    if (const auto property = AnimatedProperty::Find(*node, track.property)) {
        // The deque keeps its elements in place as it grows, which the pointers in slotsByName and
        // the bound tracks rely on.
        slot = &slots.emplace_back(Slot{*property, property->Read(), track.rest});
    }
    return slot;
}

}  // namespace engine

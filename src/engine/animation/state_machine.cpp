/*
 * Provides the states that an Animator plays and the tests that its transitions make. States are
 * known by their index, in transitions as well as in a running playback, so Put never moves one
 * that exists.
 */
#include "engine/animation/state_machine.h"

#include <algorithm>

#include "engine/core/files.h"

namespace engine {

// Equal and NotEqual compare floats exactly, which suits whole numbers, bools and triggers.
bool StateMachine::Condition::HoldsFor(float actual) const {
    switch (test) {
        case Test::Equal: return actual == value;
        case Test::NotEqual: return actual != value;
        case Test::Above: return actual > value;
        case Test::Below: return actual < value;
    }
    return false;
}

float StateMachine::State::ClipTime(double time) const {
    const double length = clip->length;
    // At 5 seconds of a 2 second clip a loop shows second 1, and any other state stays at 2.
    return static_cast<float>(Loops() ? std::fmod(time, length) : std::min(time, length));
}

std::shared_ptr<StateMachine> StateMachine::Load(const std::string& path,
                                                 const std::filesystem::path& file) {
    const std::optional<std::string> text = files::Read(file);
    if (!text) throw std::runtime_error("can't read " + path);
    return FromXml(*text, path);
}

int StateMachine::Find(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &State::name);
    return found == states.end() ? kNone : static_cast<int>(found - states.begin());
}

int StateMachine::Put(std::string name, std::shared_ptr<const AnimationClip> clip,
                      const std::vector<AnimationEvent>& moreEvents) {
    State state{.name = std::move(name), .clip = clip, .loop = clip->loop, .events = clip->events};
    state.events.insert(state.events.end(), moreEvents.begin(), moreEvents.end());
    // In a loop, an event at 2.5 of a 2 second clip would fall into the next pass; it moves to 2.
    for (AnimationEvent& event : state.events) {
        event.time = math::Clamp(event.time, 0.0f, clip->length);
    }
    // Playback counts events in this order. Of those at the same time, the clip's own come before
    // the added ones.
    std::ranges::stable_sort(state.events, {}, &AnimationEvent::time);

    int index = Find(state.name);
    if (index == kNone) {
        index = static_cast<int>(states.size());
        states.emplace_back();
    }
    // A replaced state keeps its index, but its speed and transitions start over from the
    // defaults.
    states[index] = std::move(state);
    return index;
}

}  // namespace engine

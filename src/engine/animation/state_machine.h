#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

/// The content of an .animator file (docs/animation.md), shared by all animators that run it.
struct StateMachine {
    static constexpr std::string_view kExtension = ".animator";
    static constexpr int kNone = -1;

    struct Condition {
        enum class Test { Equal, NotEqual, Above, Below };
        std::string parameter;
        Test test = Test::NotEqual;
        float value = 0;

        bool HoldsFor(float actual) const;
    };

    struct Transition {
        int to = kNone;
        std::vector<Condition> conditions;
        /// The normalised time before which it is not taken.
        float after = 0;
        float fadeSeconds = 0;
    };

    struct State {
        std::string name;
        /// Never null.
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1;
        bool loop = false;
        /// The clip's and the state's own, in time order, none beyond the clip's end.
        std::vector<AnimationEvent> events;
        std::vector<Transition> transitions;

        /// A clip of no length is over at once, whatever `loop` says.
        bool Loops() const { return loop && clip->length > 0; }
        bool HasEndedAt(double time) const { return !Loops() && time >= clip->length; }
        /// The second of the clip that shows after playing for `time`.
        float ClipTime(double time) const;
    };

    std::vector<State> states;
    std::vector<Transition> fromAnyState;
    int start = kNone;

    static std::shared_ptr<StateMachine> Load(const std::string& path,
                                              const std::filesystem::path& file);
    /// Throws `xml::Error`, with the line, on anything unknown or malformed.
    static std::shared_ptr<StateMachine> FromXml(std::string_view text,
                                                 std::string_view fileName = "animator");

    /// `kNone` when there is no such state.
    int Find(std::string_view name) const;
    /// Makes a state that plays the clip, in place of any of that name. Returns its index.
    int Put(std::string name, std::shared_ptr<const AnimationClip> clip,
            const std::vector<AnimationEvent>& moreEvents = {});
};

}  // namespace engine

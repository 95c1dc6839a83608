/*
 * Builds a StateMachine from the XML text of an Animator. FromXml parses the text, and Reader goes
 * over the root's children in passes: clips, then states, then transitions, since each pass looks
 * up names that an earlier one stored. The passes share the machine under construction, a map of
 * clips by name and a table of fade times by state index. The free functions read single
 * attributes, conditions, keys and tracks, and refuse bad input by throwing an xml::Error that
 * begins with the element's origin. ModelClipSets is the one piece of state that outlives a call.
 */
#include <algorithm>
#include <map>
#include <mutex>

#include <fmt/format.h>

#include "engine/animation/model_clips.h"
#include "engine/animation/state_machine.h"
#include "engine/core/text.h"
#include "engine/core/xml_records.h"

namespace engine {
namespace {

using Condition = StateMachine::Condition;
using Names = std::initializer_list<std::string_view>;

[[noreturn]] void Fail(const xml::Element& where, std::string_view message) {
    throw xml::Error(fmt::format("{}: {}", where.origin, message));
}

// Throws at the first attribute or child element outside the two lists, so a misspelt name stops
// the load instead of being ignored. With `children` left empty, the element may have no child
// elements at all.
void Allow(const xml::Element& element, Names attributes, Names children = {}) {
    for (const auto& [key, value] : element.attributes) {
        if (!std::ranges::count(attributes, key)) Fail(element, "unknown attribute " + key);
    }
    for (const xml::Element& child : element.children) {
        if (!std::ranges::count(children, child.name)) Fail(child, "unknown element " + child.name);
    }
}

template <class T>
T Parse(const xml::Element& where, const std::string& text) {
    T value{};
    if (!reflect::ParseText(reflect::TypeOf<T>(), &value, text)) Fail(where, "bad value " + text);
    return value;
}

// An empty text counts as absent: speed="" gives the fallback, not a parse error. Text that is
// there but does not parse throws, and never falls back.
template <class T>
T Attribute(const xml::Element& element, std::string_view key, T fallback) {
    const std::string text = element.Attribute(key);
    return text.empty() ? fallback : Parse<T>(element, text);
}

std::string Required(const xml::Element& element, std::string_view key) {
    std::string text = element.Attribute(key);
    if (text.empty()) Fail(element, fmt::format("{} needs {}", element.name, key));
    return text;
}

// Splits a word at its sign: "speed>0.5" becomes {"speed", Above, 0.5}. A word without a sign is a
// plain yes-or-no test: "grounded" gives NotEqual and "!grounded" gives Equal, both with
// Condition's default number to compare with.
Condition ReadCondition(const xml::Element& where, const std::string& word) {
    // The order matters. "!=" is tried before "=", because a search for "=" also hits inside
    // "gear!=2" and would give an Equal test on the name "gear!".
    static constexpr std::pair<std::string_view, Condition::Test> kSigns[] = {
        {"!=", Condition::Test::NotEqual},
        {"=", Condition::Test::Equal},
        {">", Condition::Test::Above},
        {"<", Condition::Test::Below}};
    for (const auto& [sign, test] : kSigns) {
        if (const size_t at = word.find(sign); at != std::string::npos) {
            return {word.substr(0, at), test, Parse<float>(where, word.substr(at + sign.size()))};
        }
    }
    if (word.starts_with('!')) return {word.substr(1), Condition::Test::Equal};
    return {word, Condition::Test::NotEqual};
}

// Without `when` the list is empty, and ReadTransition picks another default for `after` in that
// case.
std::vector<Condition> ReadConditions(const xml::Element& element) {
    std::vector<Condition> conditions;
    for (const std::string& word : text::Words(element.Attribute("when"))) {
        conditions.push_back(ReadCondition(element, word));
    }
    return conditions;
}

/// None for a value that only a text can hold.
std::optional<Vec4> ReadNumbers(const std::string& value) {
    // A truth value or a single number fills all four components: "true" gives (1, 1, 1, 1) and
    // "0.5" gives (0.5, 0.5, 0.5, 0.5).
    if (value == "true" || value == "false") return Vec4(value == "true" ? 1 : 0);
    if (const std::optional<float> single = text::ToFloat(value)) return Vec4(*single);
    if (const std::optional<Color> color = Color::Parse(value)) return color->ToVector();
    const std::vector<std::string> words = text::Words(value);
    // Five or more words cannot fit a Vec4, so such a value stays a text.
    if (words.size() > Vec4::length()) return std::nullopt;
    Vec4 numbers;
    for (int i = 0; i < std::ssize(words); ++i) {
        const std::optional<float> number = text::ToFloat(words[i]);
        if (!number) return std::nullopt;
        numbers[i] = *number;
    }
    return numbers;
}

/// "seconds: value [ease]".
void ReadKey(const xml::Element& where, const std::string& key, Ease ease, AnimationTrack& track) {
    // The first colon alone splits the key, so the value may contain colons: "0.5: a:b" is the
    // value "a:b" at 0.5 seconds.
    const size_t colon = key.find(':');
    if (colon == std::string::npos) Fail(where, "a key is \"seconds: value\", not " + key);
    const float time = Parse<float>(where, text::Trim(key.substr(0, colon)));
    // Equal times are refused as well as falling ones. ClipOf relies on this order when it takes
    // times.back() as the end of the track.
    if (!track.times.empty() && time <= track.times.back()) Fail(where, "key times must rise");

    std::string value = text::Trim(key.substr(colon + 1));
    // The last word is cut off only if it names an Ease. In "1: 0 5 0" the last word is "0", so
    // the value stays "0 5 0" and the track's ease applies. A value of one word is never taken for
    // an ease, as it has no blank.
    if (const size_t blank = value.rfind(' '); blank != std::string::npos) {
        if (const std::optional<Ease> own = enums::Parse<Ease>(value.substr(blank + 1))) {
            ease = *own;
            value = text::Trim(value.substr(0, blank));
        }
    }
    track.times.push_back(time);
    track.eases.push_back(ease);
    // A value that is not numeric adds nothing here, which leaves `values` shorter than `times`;
    // ReadTrack looks for that gap. This must come before the next line moves `value` away.
    if (const std::optional<Vec4> numbers = ReadNumbers(value)) track.values.push_back(*numbers);
    track.texts.push_back(std::move(value));
}

AnimationTrack ReadTrack(const xml::Element& element) {
    Allow(element, {"node", "property", "keys", "ease", "smooth"});
    AnimationTrack track{.node = element.Attribute("node"),
                         .property = Required(element, "property"),
                         .smooth = Attribute(element, "smooth", false)};
    // The default for the keys of this track; a key that ends in an ease of its own overrides it
    // for itself alone.
    const Ease ease = Attribute(element, "ease", Ease::Linear);
    for (const std::string& key : text::Split(Required(element, "keys"), ";")) {
        // Blank pieces are skipped, so a ";" after the last key adds nothing.
        if (!text::IsBlank(key)) ReadKey(element, key, ease, track);
    }
    if (track.times.empty()) Fail(element, "Track needs keys");
    // One key that is not numeric makes the whole track a text track. If one of three keys is a
    // word, `values` holds two entries that no longer line up with the three times, so it is
    // emptied; `texts` still holds all three.
    if (track.values.size() < track.times.size()) track.values.clear();
    return track;
}

AnimationEvent ReadEvent(const xml::Element& element) {
    Allow(element, {"time", "method", "argument", "target"});
    return {Attribute(element, "time", 0.0f), Required(element, "method"),
            element.Attribute("argument"), element.Attribute("target")};
}

/// The clips of one model file, built once and shared by every animator that names the file: the
/// figures of a match all take the same general and cut-scene clips. A set lives while any machine
/// holds one of its clips, and is built again if the file was reloaded meanwhile.
class ModelClipSets {
public:
    using Clips = std::vector<std::shared_ptr<const AnimationClip>>;

    static Clips Of(const std::string& path, const std::shared_ptr<ModelFile>& file) {
        static ModelClipSets sets;
        // Held during the build too, so two threads that ask for the same file do not both build
        // its clips.
        const std::scoped_lock lock(sets.mutex);
        Entry& entry = sets.entries[path];
        std::shared_ptr<const Set> set = entry.set.lock();
        // A path seen for the first time has an empty entry, whose lock() gives null. If the old
        // model is gone while its clips are still in use, entry.file.lock() is null and differs
        // from `file`, so the old clips are not handed out for the new model.
        if (!set || entry.file.lock() != file) {
            auto built = std::make_shared<Set>();
            built->clips.reserve(file->clips.size());
            for (const ModelFile::Clip& source : file->clips) {
                built->clips.push_back(ClipFromModel(*file, source));
            }
            set = built;
            entry = {file, set};
        }
        Clips clips;
        // Each pointer leads to one clip but shares ownership of the whole set, so a machine that
        // keeps a single clip keeps them all alive. The vector must not change after the build, or
        // these addresses would dangle.
        for (const AnimationClip& clip : set->clips) clips.emplace_back(set, &clip);
        return clips;
    }

private:
    struct Set {
        std::vector<AnimationClip> clips;
    };
    // Both pointers are weak, so the table itself keeps neither a model nor its clips in memory.
    struct Entry {
        std::weak_ptr<ModelFile> file;
        std::weak_ptr<const Set> set;
    };
    std::mutex mutex;
    std::map<std::string, Entry> entries;
};

// Good for one Read, which moves the machine out. It refers to the XML tree without owning it, so
// the tree must outlive it.
class Reader {
public:
    explicit Reader(const xml::Element& root)
        : root(root), defaultFade(Attribute(root, "fade", 0.0f)) {}

    StateMachine Read() {
        if (root.name != "Animator") Fail(root, "the root must be Animator");
        Allow(root, {"start", "fade"}, {"Clips", "State", "Transition"});
        ForEach("Clips", &Reader::ReadClips);
        ForEach("State", &Reader::ReadState);
        // Every state exists by now, so transitions may point ahead.
        ForEach("State", &Reader::ReadTransitionsOfState);
        ForEach("Transition", &Reader::ReadTransitionFromAnyState);
        // Resolved last, since it may name any state. Without the attribute the machine keeps its
        // default start.
        if (!root.Attribute("start").empty()) machine.start = StateNamed(root, "start");
        return std::move(machine);
    }

private:
    void ForEach(std::string_view name, void (Reader::*read)(const xml::Element&)) {
        for (const xml::Element& child : root.children) {
            if (child.name == name) (this->*read)(child);
        }
    }

    void ReadClips(const xml::Element& element) {
        Allow(element, {"from"});
        const auto file = Asset<ModelFile>::Find(Required(element, "from"));
        if (!file) Fail(element, "missing model " + element.Attribute("from"));
        for (std::shared_ptr<const AnimationClip>& clip :
             ModelClipSets::Of(file.Path(), file.Shared())) {
            // Each clip of the model also becomes a state under its own name, so a transition can
            // lead to it without a State element. The name is copied first because the pointer is
            // moved into the machine below. A later clip of the same name takes the earlier one's
            // place in `clips`.
            const std::string name = clip->name;
            clips[name] = clip;
            machine.Put(name, std::move(clip));
        }
    }

    void ReadState(const xml::Element& element) {
        Allow(element, {"name", "clip", "speed", "loop", "fade", "when", "next", "length"},
              {"Track", "Event", "Transition"});
        std::vector<AnimationEvent> events;
        std::vector<AnimationTrack> tracks;
        // Events and tracks are gathered before the clip is made, because its length may depend on
        // both. Transition children wait for ReadTransitionsOfState.
        for (const xml::Element& child : element.children) {
            if (child.name == "Event") events.push_back(ReadEvent(child));
            if (child.name == "Track") tracks.push_back(ReadTrack(child));
        }
        const int index = machine.Put(Required(element, "name"),
                                      ClipOf(element, std::move(tracks), events), events);
        StateMachine::State& state = machine.states[index];
        state.speed = Attribute(element, "speed", 1.0f);
        state.loop = Attribute(element, "loop", state.loop);
        fades[index] = Attribute(element, "fade", defaultFade);
    }

    // The clip is looked up by `clip`, or by the state's own name if that is absent, so a state
    // named "Run" picks up the model clip "Run" by itself.
    std::shared_ptr<const AnimationClip> ClipOf(const xml::Element& state,
                                                std::vector<AnimationTrack> tracks,
                                                const std::vector<AnimationEvent>& events) const {
        const std::string name = state.Attribute("clip", state.Attribute("name"));
        auto clip = std::make_shared<AnimationClip>(AnimationClip{.name = name});
        if (const auto found = clips.find(name); found != clips.end()) {
            // Without tracks the shared clip is used as it is. With tracks it is copied first,
            // because other machines may hold the same clip and must not see the additions.
            if (tracks.empty()) return found->second;
            *clip = *found->second;
        } else if (!state.Attribute("clip").empty()) {
            // A clip that was asked for by name has to exist. A state name that matches no clip is
            // no error and starts a new clip from the state's own tracks.
            Fail(state, "no clip " + name);
        } else {
            // The clip lasts until its latest key or event: a track that ends at 1.5 and an event
            // at 2 give a length of 2, unless `length` says otherwise. times.back() is valid
            // because ReadTrack refuses a track without keys.
            for (const auto& track : tracks)
                clip->length = std::max(clip->length, track.times.back());
            for (const auto& event : events) clip->length = std::max(clip->length, event.time);
            clip->length = Attribute(state, "length", clip->length);
        }
        std::ranges::move(tracks, std::back_inserter(clip->tracks));
        return clip;
    }

    void ReadTransitionsOfState(const xml::Element& element) {
        const int index = StateNamed(element, "name");
        auto& transitions = machine.states[index].transitions;
        for (const xml::Element& child : element.children) {
            if (child.name == "Transition") transitions.push_back(ReadTransition(child));
        }
        if (!element.Attribute("next").empty()) {
            const int next = StateNamed(element, "next");
            // `next` stands for a transition without conditions, with the same `after` of 1 that
            // ReadTransition gives one. It goes behind the state's own Transition elements.
            transitions.push_back({.to = next, .after = 1, .fadeSeconds = FadeInto(next)});
        }
        if (!element.Attribute("when").empty()) {
            // `when` on a state describes the way into it, not out of it, so it is stored as a
            // transition from any state that leads here.
            machine.fromAnyState.push_back({index, ReadConditions(element), 0, FadeInto(index)});
        }
    }

    void ReadTransitionFromAnyState(const xml::Element& element) {
        // Narrower than the check in ReadTransition, which would also accept `after` and a missing
        // `when`.
        Allow(element, {"to", "when", "fade"});
        Required(element, "when");
        machine.fromAnyState.push_back(ReadTransition(element));
    }

    StateMachine::Transition ReadTransition(const xml::Element& element) const {
        Allow(element, {"to", "when", "after", "fade"});
        StateMachine::Transition transition{StateNamed(element, "to"), ReadConditions(element)};
        // to="Idle" alone gets an `after` of 1; adding when="tired" makes the default 0.
        transition.after = Attribute(element, "after", transition.conditions.empty() ? 1.0f : 0.0f);
        transition.fadeSeconds = Attribute(element, "fade", FadeInto(transition.to));
        return transition;
    }

    int StateNamed(const xml::Element& element, std::string_view key) const {
        const int index = machine.Find(Required(element, key));
        if (index == StateMachine::kNone) Fail(element, "no state " + element.Attribute(key));
        return index;
    }

    // States made by ReadClips alone have no entry in `fades` and take the root's fade.
    float FadeInto(int state) const {
        return fades.contains(state) ? fades.at(state) : defaultFade;
    }

    const xml::Element& root;
    const float defaultFade;
    StateMachine machine;
    std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
    std::map<int, float> fades;
};

}  // namespace

std::shared_ptr<StateMachine> StateMachine::FromXml(std::string_view text,
                                                    std::string_view fileName) {
    // Reader only refers to the parsed root, so Read has to finish within this one expression,
    // while the tree still exists.
    return std::make_shared<StateMachine>(Reader(xml::Parse(text, fileName)).Read());
}

}  // namespace engine

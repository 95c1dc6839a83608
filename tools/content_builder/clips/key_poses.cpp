/*
 * Turns the lines of a clip into one curve per float of Controls, and reads a whole set of
 * controls back at a given time. The constructor sends each timed line through ReadKey, which
 * handles poses, events and marks itself and leaves other words to ReadControl and its vocabulary.
 * The passes that follow add keys to the same curves: they close a loop, pin what must not drift,
 * lift stepping feet and fit the bat to the ball. Later passes build on the keys of earlier ones,
 * so their order matters.
 */
#include "content_builder/clips/key_poses.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "content_builder/clips/pose_solver.h"

namespace builder {
namespace {

using Arm = Controls::Arm;
using Leg = Controls::Leg;

constexpr size_t kFloat = sizeof(float);
constexpr size_t kHips = offsetof(Controls, hips) / kFloat;
constexpr size_t kGait = offsetof(Controls, gait) / kFloat;
constexpr size_t kHandle = offsetof(Controls, handle) / kFloat;
constexpr size_t kFootChannels = sizeof(Controls::Foot) / kFloat;

// `offset` is in bytes within an Arm, the result counts floats from the start of Controls. This
// relies on the arms lying in the order of the Side values.
size_t ArmChannel(Side side, size_t offset) {
    return (offsetof(Controls, arms) + static_cast<size_t>(side) * sizeof(Arm) + offset) / kFloat;
}

size_t LegChannel(Side side, size_t offset) {
    return (offsetof(Controls, legs) + static_cast<size_t>(side) * sizeof(Leg) + offset) / kFloat;
}

/// What a word of a key line does with the numbers after it.
struct ControlWord {
    // In the order of the numbers on the line; for a word that sets both arms, the left comes
    // first.
    std::vector<size_t> channels;
    /// Weights that the word switches as well.
    std::vector<std::pair<size_t, float>> switches;
    /// Numbers left out are zero; otherwise their channels are just not keyed.
    bool zeroesTheRest = false;
};

std::vector<size_t> Run(size_t first, size_t count) {
    std::vector<size_t> channels;
    for (size_t index = 0; index < count; ++index) channels.push_back(first + index);
    return channels;
}

// A run may go on past the member that it names: "gait" keys two floats from `gait` onwards. The
// order of members in Controls is therefore part of how clips are written, and moving one changes
// what a word sets.
std::map<std::string, ControlWord> MakeVocabulary() {
    const auto run = [](size_t offset, size_t count) { return Run(offset / kFloat, count); };
    const auto bothArms = [](size_t offset) {
        return std::vector{ArmChannel(Side::Left, offset), ArmChannel(Side::Right, offset)};
    };
    std::map<std::string, ControlWord> words{
        {"hips", {run(offsetof(Controls, hips), 3)}},
        {"body", {run(offsetof(Controls, body), 4), {}, true}},
        {"chest", {run(offsetof(Controls, chest), 3), {}, true}},
        {"head", {run(offsetof(Controls, head), 3), {}, true}},
        {"look", {run(offsetof(Controls, look), 3), {{offsetof(Controls, gaze) / kFloat, 1}}}},
        {"gaze", {run(offsetof(Controls, gaze), 1)}},
        {"handle", {run(offsetof(Controls, handle), 3)}},
        {"swing", {run(offsetof(Controls, swing), 4), {}, true}},
        {"gait", {run(offsetof(Controls, gait), 2)}},
        {"hold", {bothArms(offsetof(Arm, hold))}},
        {"elbows", {bothArms(offsetof(Arm, elbow))}},
        {"fists", {bothArms(offsetof(Arm, fist))}},
        {"pump", {bothArms(offsetof(Arm, pump))}},
    };
    for (Side side : kSides) {
        const std::string prefix = side == Side::Left ? "l" : "r";
        const size_t reach = ArmChannel(side, offsetof(Arm, reach));
        const size_t hold = ArmChannel(side, offsetof(Arm, hold));
        const size_t plant = LegChannel(side, offsetof(Leg, plant));
        // Joint angles, a target for the palm and a grip on the bat compete for the same arm, so
        // keying angles or a palm also switches the other ways off. Legs do the same with `plant`.
        words[prefix + "arm"] = {
            Run(ArmChannel(side, offsetof(Arm, joints)), 4), {{reach, 0}, {hold, 0}}, true};
        words[prefix + "hand"] = {Run(ArmChannel(side, offsetof(Arm, palm)), 3),
                                  {{reach, 1}, {hold, 0}}};
        words[prefix + "wrist"] = {Run(ArmChannel(side, offsetof(Arm, wristRoll)), 2), {}, true};
        words[prefix + "leg"] = {
            Run(LegChannel(side, offsetof(Leg, joints)), 4), {{plant, 0}}, true};
        words[prefix + "foot"] = {
            Run(LegChannel(side, offsetof(Leg, foot)), kFootChannels), {{plant, 1}}, true};
    }
    return words;
}

}  // namespace

KeyPoses::KeyPoses(const Recipe& clip, const RecipeBook& book) : name(clip.name) {
    for (RecipeLine& line : clip.Lines()) {
        if (line.AtNumber()) {
            const float time = line.Number();
            keyTimes.insert(time);
            ReadKey(time, line, book);
        } else if (line.Word() == "treadmill") {
            treadmill = line.Number();
        } else {
            line.Fail("a line of a clip starts with a time, or with \"treadmill\"");
        }
    }
    // The passes below step from one key to the next, and the last key's time is the clip's
    // length.
    if (keyTimes.size() < 2) throw std::runtime_error(fmt::format("\"{}\" needs two keys", name));
    length = *keyTimes.rbegin();
    std::ranges::stable_sort(events, {}, &ClipEvent::time);
    // The last key must be complete before channels are held, and steps can be found only once
    // planted feet are pinned. The contact comes last because it samples the finished swing.
    if (clip.flags.contains("loop")) CloseLoop();
    HoldUnkeyedChannels();
    LiftSteppingFeet();
    PlaceHandleForContact();
}

// Words act from left to right, and a later key at the same time replaces an earlier one, so
// controls written after a pose override it. The lines of a pose come back through here with the
// same time, so a pose can name other poses.
void KeyPoses::ReadKey(float time, RecipeLine& line, const RecipeBook& book) {
    while (!line.AtEnd()) {
        const std::string word = line.Word();
        if (word == "pose") {
            const Recipe& pose = book.Find(line.Word());
            // Numbers after the name move the pose along the ground.
            const std::vector<float> at = line.Numbers();
            Variables shift;
            if (at.size() == 2)
                shift = {{"x", std::to_string(at[0])}, {"z", std::to_string(at[1])}};
            for (RecipeLine& poseLine : pose.Lines(shift)) ReadKey(time, poseLine, book);
        } else if (word == "event") {
            events.push_back({time, line.Word()});
        } else if (word == "meet") {
            const std::vector<float> point = line.Numbers(3);
            contact = glm::vec3(point[0], point[1], point[2]);
            mark = ClipMark{time, bone::Bat};
        } else if (word == "mark") {
            mark = ClipMark{time, line.Word() == "left" ? bone::LeftHand : bone::RightHand};
        } else if (word == "travel") {
            travelFrom = time;
        } else if (word == "step") {
            stepTime = time;
            stepCount = line.Number();
        } else {
            ReadControl(time, word, line);
        }
    }
}

void KeyPoses::ReadControl(float time, const std::string& word, RecipeLine& line) {
    static const std::map<std::string, ControlWord> kVocabulary = MakeVocabulary();
    const auto entry = kVocabulary.find(word);
    if (entry == kVocabulary.end()) line.Fail(fmt::format("unknown control \"{}\"", word));
    const ControlWord& control = entry->second;
    std::vector<float> numbers = line.Numbers();
    if (numbers.empty() || numbers.size() > control.channels.size()) {
        line.Fail(fmt::format("\"{}\" takes 1 to {} numbers", word, control.channels.size()));
    }
    // "body 30" keys 30, 0, 0, 0, while "hips 1" keys only the first channel and lets the other
    // two flow on between their own keys.
    if (control.zeroesTheRest) numbers.resize(control.channels.size());
    for (size_t i = 0; i < numbers.size(); ++i) curves[control.channels[i]].Set(time, numbers[i]);
    for (const auto& [channel, value] : control.switches) curves[channel].Set(time, value);
}

/// The last key repeats the first, in every channel that it doesn't set itself.
void KeyPoses::CloseLoop() {
    for (Curve& curve : curves) {
        if (!curve.Has(length)) curve.Set(length, curve.Held(0));
    }
}

/// Most channels flow from one of their own keys to the next. Feet on the ground, the bat in the
/// hand and the gait stay as they are until the key before the one that changes them.
void KeyPoses::HoldUnkeyedChannels() {
    // Writes the held value as a key of its own. With gait 1 at time 0, 0 at time 2 and a key of
    // other channels at 1, the gait gets a 1 there and falls only between 1 and 2.
    const auto hold = [&](size_t channel, float time) {
        curves[channel].Set(time, curves[channel].Held(time));
    };
    for (float time : keyTimes) {
        hold(kGait, time);
        const bool striding = curves[kGait].Held(time) > 0;
        for (Side side : kSides) {
            const size_t plant = LegChannel(side, offsetof(Leg, plant));
            hold(ArmChannel(side, offsetof(Arm, hold)), time);
            if (striding && !curves[plant].Has(time)) {
                // Under the gait a leg already does whatever it will do when the gait lets go.
                const auto next = keyTimes.upper_bound(time);
                // A plant keyed at the next key is taken over now, so the leg doesn't change its
                // footing while the gait fades. Otherwise it is 0, which leaves the foot wholly to
                // the gait.
                const bool keyed = next != keyTimes.end() && curves[plant].Has(*next);
                curves[plant].Set(time, keyed ? curves[plant].Held(*next) : 0);
            }
            hold(plant, time);
            // The foot of a free or striding leg isn't pinned, so it can flow towards its next
            // key.
            if (striding || curves[plant].Held(time) == 0) continue;
            for (size_t channel : Run(LegChannel(side, offsetof(Leg, foot)), kFootChannels)) {
                hold(channel, time);
            }
        }
    }
}

/// A foot that is on the ground in two keys, but in different places, steps instead of sliding.
void KeyPoses::LiftSteppingFeet() {
    constexpr float kShortestStep = 0.6f;
    constexpr float kLongestStep = 14;
    for (Side side : kSides) {
        Curve& lift =
            curves[LegChannel(side, offsetof(Leg, foot) + offsetof(Controls::Foot, lift))];
        // Only neighbouring keys are compared. The lift keys added halfway don't enter `keyTimes`,
        // so they never count as an end of a step.
        for (auto to = std::next(keyTimes.begin()); to != keyTimes.end(); ++to) {
            const float from = *std::prev(to);
            const Leg before = At(from).LegOn(side);
            const Leg after = At(*to).LegOn(side);
            const float step =
                std::hypot(after.foot.x - before.foot.x, after.foot.z - before.foot.z);
            const bool grounded = before.foot.lift == 0 && after.foot.lift == 0;
            if (grounded && step > kShortestStep && step < kLongestStep) {
                // A step of 3 rises 0.2 + 0.36 = 0.56; from 7.5 on the height stays at 1.1.
                lift.Set((from + *to) / 2, std::min(0.2f + step * 0.12f, 1.1f));
            }
        }
    }
}

void KeyPoses::PlaceHandleForContact() {
    if (!contact) return;
    // Solves contact = handle + rotation * sweet spot for the handle, and replaces any handle key
    // at that time. ReadKey sets the mark whenever it sets the contact, so the mark is there to
    // read.
    const glm::vec3 handle = *contact - BatRotation(At(mark->time).swing) * kSweetSpot;
    for (int axis = 0; axis < 3; ++axis) curves[kHandle + axis].Set(mark->time, handle[axis]);
    events.push_back({mark->time, "AnimationClipFrame", name});
    // The constructor has sorted the events already, but this one was added at the end. Being
    // stable, the sort puts it after others of the same time.
    std::ranges::stable_sort(events, {}, &ClipEvent::time);
}

Controls KeyPoses::At(float time) const {
    ChannelValues values;
    for (size_t channel = 0; channel < kChannelCount; ++channel) {
        values[channel] = curves[channel].At(time);
    }
    // A figure that enters a clip in its stride is already moving forward.
    if (curves[kGait].Held(0) > 0)
        values[kHips + 2] = curves[kHips + 2].At(time, Curve::Ends::Moving);
    Controls controls;
    // Channel n is the nth float of Controls. The copy holds only while Controls consists of
    // floats alone and is as large as the channel array.
    std::memcpy(static_cast<void*>(&controls), values.data(), sizeof(controls));
    return controls;
}

}  // namespace builder

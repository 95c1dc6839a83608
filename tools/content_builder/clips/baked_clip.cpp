#include "content_builder/clips/baked_clip.h"

#include <algorithm>
#include <cmath>

#include "content_builder/clips/gait.h"
#include "content_builder/clips/pose_solver.h"

namespace builder {
namespace {

/// A bat turns 30 degrees between two frames even at this rate. Frames that add nothing are
/// dropped when the clip is written.
constexpr float kFramesPerSecond = 60;

std::vector<float> FrameTimes(const KeyPoses& keys) {
    const int last = std::max(1, static_cast<int>(std::lround(keys.length * kFramesPerSecond)));
    std::vector<float> times;
    for (int frame = 0; frame <= last; ++frame) times.push_back(keys.length * frame / last);
    if (keys.mark) times[std::lround(keys.mark->time / keys.length * last)] = keys.mark->time;
    return times;
}

size_t NearestFrame(const std::vector<float>& times, float time) {
    const auto distance = [time](float frameTime) { return std::abs(frameTime - time); };
    return std::ranges::min_element(times, {}, distance) - times.begin();
}

/// Steps are counted from the distance that the hips cover, so that a planted foot stays put.
void WalkThrough(std::vector<Controls>& frames, const std::vector<float>& times,
                 const KeyPoses& keys) {
    std::vector<float> steps(frames.size());
    std::vector<glm::vec3> headings(frames.size(), {0, 0, 1});
    for (size_t frame = 1; frame < frames.size(); ++frame) {
        glm::vec3 moved = frames[frame].hips - frames[frame - 1].hips;
        moved = {moved.x, 0, moved.z + keys.treadmill * (times[frame] - times[frame - 1])};
        const float distance = glm::length(moved);
        steps[frame] = steps[frame - 1] + distance / std::max(frames[frame].stride, 1.0f);
        headings[frame] = distance > 1e-3f ? moved / distance : headings[frame - 1];
    }
    headings[0] = headings[1];
    const float offset = keys.stepCount - steps[NearestFrame(times, keys.stepTime)];
    for (size_t frame = 0; frame < frames.size(); ++frame) {
        ApplyGait(frames[frame], steps[frame] + offset, headings[frame]);
    }
}

/// A clip with `atx`, `atz` or `facing` among its variables is posed where the figure stands on
/// its own mark, and then carried there by the Root bone: it is meant for a figure whose node
/// stands at the origin, unturned, so that the clip itself puts him in his place on the field.
std::optional<Placement> Stage(const Variables& variables) {
    const auto number = [&](const char* name) {
        const auto value = variables.find(name);
        return value == variables.end() ? 0.0f : std::stof(value->second);
    };
    if (!variables.contains("atx") && !variables.contains("atz") && !variables.contains("facing"))
        return std::nullopt;
    return Placement{{number("atx"), 0, number("atz")},
                     glm::angleAxis(glm::radians(number("facing")), glm::vec3(0, 1, 0))};
}

}  // namespace

const Pose& BakedClip::PoseAt(float time) const {
    return poses[NearestFrame(times, time)];
}

glm::vec3 BakedClip::MarkPoint() const {
    const Socket& socket = *std::ranges::find(kSockets, mark->bone, &Socket::parent);
    return PoseAt(mark->time)[socket.parent] * socket.offset;
}

BakedClip BakeClip(const Recipe& clip, const RecipeBook& book) {
    const KeyPoses keys(clip, book);
    BakedClip baked{.name = clip.name,
                    .variables = clip.variables,
                    .loops = clip.flags.contains("loop"),
                    .travels = keys.travelFrom.has_value(),
                    .times = FrameTimes(keys),
                    .events = keys.events,
                    .mark = keys.mark};
    const std::optional<Placement> stage = Stage(clip.variables);
    baked.staged = stage.has_value();
    const bool mirrored = clip.flags.contains("mirror");
    if (mirrored && baked.mark) {
        baked.mark->bone = static_cast<bone::Id>(OppositeBone(baked.mark->bone));
    }

    std::vector<Controls> frames;
    for (float time : baked.times) frames.push_back(keys.At(time));
    WalkThrough(frames, baked.times, keys);
    for (size_t frame = 0; frame < frames.size(); ++frame) {
        Pose pose = SolvePose(frames[frame]);
        if (baked.travels && baked.times[frame] > *keys.travelFrom) {
            const glm::vec3 moved = frames[frame].hips - keys.At(*keys.travelFrom).hips;
            pose[bone::Root].position = {moved.x, 0, moved.z};
        }
        if (mirrored) pose = Mirrored(pose);
        if (stage) {
            for (Placement& placement : pose) placement = *stage * placement;
        }
        baked.poses.push_back(pose);
    }
    return baked;
}

}  // namespace builder

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content_builder/clips/key_poses.h"

namespace builder {

/// A clip solved into bones, frame by frame.
struct BakedClip {
    std::string name;
    Variables variables;
    bool loops = false;
    /// The Root bone moves, and the figure's node is meant to take that movement over.
    bool travels = false;
    /// The Root bone also turns: the clip stands the figure on a mark of the field.
    bool staged = false;
    std::vector<float> times;  ///< Ascending from 0; the mark's time is one of them.
    std::vector<Pose> poses;
    std::vector<ClipEvent> events;
    std::optional<ClipMark> mark;

    float Length() const { return times.back(); }
    /// The nearest frame.
    const Pose& PoseAt(float time) const;
    /// Where the ball is at the mark, in the figure's space. The clip must have a mark.
    glm::vec3 MarkPoint() const;
};

BakedClip BakeClip(const Recipe& clip, const RecipeBook& book);

}  // namespace builder

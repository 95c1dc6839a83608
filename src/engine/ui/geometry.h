#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine::ui {

/// An upright rectangle, y up.
struct Box {
    Vec2 min, max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    /// (0, 0) is the bottom left corner and (1, 1) the top right.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return !(max.x > min.x && max.y > min.y); }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    bool Contains(const Box& other) const { return Union(other) == *this; }
    Box Intersection(const Box& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
    Box Union(const Box& other) const {
        return {glm::min(min, other.min), glm::max(max, other.max)};
    }
    bool Overlaps(const Box& other) const { return !Intersection(other).IsEmpty(); }
    bool operator==(const Box&) const = default;
};

/// Distances from the four edges, written "all", "horizontal vertical" or "left top right bottom".
struct Insets {
    /// Left and bottom.
    Vec2 low;
    /// Right and top.
    Vec2 high;

    Vec2 Total() const { return low + high; }
    Box Shrink(const Box& box) const { return {box.min + low, box.max - high}; }

    static std::optional<Insets> Parse(std::string_view text);
    std::string ToString() const;
};

/// Where a rectangle is tied to its parent, as fractions of it. Written as a name ("center", "top",
/// "bottom-left", "fill", "top-stretch", "middle-stretch", "left-stretch", "center-stretch"...),
/// as a point "x y", or as "minX minY maxX maxY".
struct Anchors {
    Vec2 min{0.5f}, max{0.5f};
    /// The pivot that goes with the name; the middle for numbers.
    Vec2 pivot{0.5f};

    bool Stretches(int axis) const { return min[axis] != max[axis]; }

    static std::optional<Anchors> Parse(std::string_view text);
    std::string ToString() const;
};

/// Where content sits in spare room: "center", "left", "top", "bottom-right" and so on.
struct Align {
    /// As in `Box::At`.
    Vec2 point{0.5f};

    static std::optional<Align> Parse(std::string_view text);
    std::string ToString() const;
    bool operator==(const Align&) const = default;
};

}  // namespace engine::ui

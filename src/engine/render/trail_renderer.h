#pragma once

#include <deque>

#include "engine/render/renderer.h"

namespace engine {

/// A ribbon that follows its node and fades behind it. The start is at the node.
class TrailRenderer : public Renderer {
public:
    /// How long a piece lasts, in scaled seconds.
    float seconds = 0.5f;
    float startWidth = 1, endWidth = 0;
    Color startColor, endColor = kWhite.WithAlpha(0);
    /// How far the node moves before another piece is laid.
    float spacing = 1;
    bool emitting = true;

    void Clear() { marks.clear(); }
    void Submit(DrawList& list) override;

private:
    struct Mark {
        Vec3 position;
        double time;
    };

    void LateUpdate() override;
    void OnDisable() override { Clear(); }

    std::deque<Mark> marks;  ///< Newest first.

    REFLECT_DERIVED(TrailRenderer, Renderer, seconds, startWidth, endWidth, startColor, endColor,
                    spacing, emitting, Clear);
};

}  // namespace engine

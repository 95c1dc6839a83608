#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// A ribbon through points that faces the camera; u runs along it. Without a material it is unlit
/// and blended.
class LineRenderer : public Renderer {
public:
    std::vector<Vec3> points;
    /// Otherwise the points are in the node's space.
    bool worldSpace = true;
    bool loop = false;
    float startWidth = 1, endWidth = 1;
    Color startColor, endColor;

    void Submit(DrawList& list) override;

    REFLECT_DERIVED(LineRenderer, Renderer, points, worldSpace, loop, startWidth, endWidth,
                    startColor, endColor);
};

}  // namespace engine

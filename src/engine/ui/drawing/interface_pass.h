#pragma once

#include <array>

#include "engine/ui/drawing/glyph_atlas.h"
#include "engine/ui/drawing/painter.h"

namespace engine {
struct DrawStats;
}

namespace engine::ui {

/// Draws every canvas with GL.
class InterfacePass {
public:
    void Draw(DrawStats& stats);

private:
    void Submit(std::span<const Batch> batches, DrawStats& stats);
    void Upload(std::span<const Batch> batches);
    void Use(const Brush& brush);
    unsigned FullSizeSampler();

    GlyphAtlas atlas;
    gl::Object buffer{gl::Kind::Buffer}, vertexArray{gl::Kind::VertexArray};
    gl::Object sampler{gl::Kind::Sampler};
    /// One to each kind of brush, so that a plain pixel costs no more than it must.
    std::array<gl::Object, 4> programs{gl::Object(gl::Kind::Program), gl::Object(gl::Kind::Program),
                                       gl::Object(gl::Kind::Program),
                                       gl::Object(gl::Kind::Program)};
    std::vector<Vertex> vertices;
};

}  // namespace engine::ui

#pragma once

#include <span>
#include <vector>

#include "engine/ui/runtime/elements.h"

namespace engine {
class Texture;
}

namespace engine::ui {

class GlyphAtlas;

struct Vertex {
    /// Screen pixels.
    Vec2 position;
    Vec2 uv;
    Vec4 color;
};

/// All that one draw call has in common.
struct Brush {
    enum class Kind { Solid, Picture, Glyphs, Effects };
    enum class Blend { Alpha, Additive, None };

    Kind kind = Kind::Solid;
    const Texture* texture = nullptr;
    Blend blend = Blend::Alpha;
    /// Clamps the texture and ignores its mip levels, which is sharper and much cheaper.
    bool fullSize = false;
    /// Shine, fade and grey, and the glow, as in `Image`.
    Vec3 effects, glow;

    bool operator==(const Brush&) const = default;
};

struct Batch {
    Brush brush;
    /// Unset when nothing in it reaches out of its clip.
    std::optional<Box> scissor;
    /// Triangles.
    std::vector<Vertex> vertices;
    /// The bounds of each shape.
    std::vector<Box> shapes;
};

/// Turns graphics into as few batches of triangles as their overlaps allow. It needs no GL.
class Painter {
public:
    explicit Painter(GlyphAtlas& atlas) : atlas(atlas) {}

    /// Paints all that is visible, in order.
    void Paint(std::span<const Element> elements);
    const std::vector<Batch>& Batches() const { return batches; }

    // For the graphic that is being painted. Points are in its own space.
    GlyphAtlas& Atlas() { return atlas; }
    Vec2 ToScreen(Vec2 point) const;
    /// Screen pixels to a unit, along its longer axis.
    float PixelScale() const { return pixelScale; }
    /// It is neither turned, mirrored nor squeezed.
    bool IsUpright() const { return upright; }
    /// It hides the whole screen.
    bool IsCover() const { return cover; }
    /// These add to the shape in hand. `uv.min` lies at `box.min`.
    void AddCorner(Vec2 point, Vec2 uv, Vec4 color);
    void AddQuad(const Box& box, const Box& uv, Vec4 foot, Vec4 top, float slant = 0);
    /// The same for a box that is on the screen already.
    void AddScreenQuad(const Box& box, const Box& uv, Vec4 foot, Vec4 top);
    /// Whether the shape in hand shows a texture at half its size or more.
    bool ShowsLarge(const Texture& texture) const;
    void EndShape(const Brush& brush);
    void FillBox(const Box& box, Color color);

private:
    bool Begin(const Element& element);
    Batch& BatchFor(const Brush& brush, const Box& bounds);

    GlyphAtlas& atlas;
    std::vector<Batch> batches;
    std::vector<Vertex> shape;

    Appearance appearance;
    /// To screen pixels, before the division by w.
    Mat4 matrix;
    float pixelScale = 1;
    bool upright = true, cover = false;
};

}  // namespace engine::ui

/*
 * Turns interface elements into batches of screen-space triangles. For each element Paint has
 * Begin set the shared state (appearance, matrix, pixel scale); the graphic then adds corners to
 * the shape in hand and closes it with EndShape, which gives the vertices to a batch picked by
 * BatchFor. The corner methods, ToScreen and ShowsLarge depend on that state or on the open shape,
 * so a graphic calls them while it is being painted and before its EndShape.
 */
#include "engine/ui/drawing/painter.h"

#include "engine/camera/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/runtime/ui_system.h"
#include "engine/ui/text_field.h"

namespace engine::ui {
namespace {

// Just under half a step of an eight-bit channel (1/510), so a fainter alpha would round to
// nothing there.
constexpr float kInvisible = 1.0f / 512;
/// How many batches back a shape looks for one that it can join.
constexpr size_t kLookBack = 64;
/// The corners of a quad's two triangles.
const Vec2 kQuadCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};

Mat4 WorldToPixels(const Camera& camera) {
    const Vec4 area = camera.PixelArea();
    const Vec2 half = Vec2(area.z, area.w) * 0.5f;
    // Takes -1..1 to the pixel area: for one 1920 wide that starts at 0, half is 960, so -1 lands
    // on 0 and 1 on 1920. The division by w is left to ToScreen.
    return math::Compose(Vec3(Vec2(area) + half, 0), Quat(), Vec3(half, 1)) *
           camera.ProjectionMatrix() * camera.ViewMatrix();
}

}  // namespace

void Painter::Paint(std::span<const Element> elements) {
    const Ref<TextField> field = World::Get<UiSystem>().focusedField;
    const std::optional<size_t> coverIndex = FindCover(elements);
    for (size_t i = coverIndex.value_or(0); i < elements.size(); ++i) {
        const Element& element = elements[i];
        if (!element.graphic || !Begin(element)) continue;
        cover = i == coverIndex;
        errors::Guard("painting", [&] {
            element.graphic->Paint(*this, element.rect->LocalBox());
            // The caret follows its label at once, while the matrix and clip that Begin set for
            // the label still hold.
            if (field && field->label.Get() == element.graphic) field->PaintCaret(*this);
        });
        // Drops corners that were added without an EndShape; they would otherwise join the next
        // element's shape.
        shape.clear();
    }
}

bool Painter::Begin(const Element& element) {
    appearance = element.appearance;
    if (element.graphic->Alpha() * appearance.tint.a < kInvisible || appearance.clip.IsEmpty())
        return false;
    matrix = element.graphic->node->WorldMatrix();
    if (appearance.inWorld) {
        const Ref<Camera> camera = Camera::Main();
        if (!camera || camera->WorldToViewportPoint(Vec3(matrix[3])).z < camera->nearClip)
            return false;
        matrix = WorldToPixels(*camera) * matrix;
    } else {
        // What lies well outside is not worth setting; a text or a glow may reach a little way out.
        const Box box = element.rect->ScreenBox();
        // Half the box plus both axis scales: 100 by 40 pixels at scale 2 gives a reach of 54 by
        // 24.
        const Vec2 reach = box.Size() * 0.5f + Vec2(matrix[0].x + matrix[1].y);
        if (!Box{box.min - reach, box.max + reach}.Overlaps(appearance.clip)) return false;
    }
    const Vec2 origin = ToScreen({0, 0});
    constexpr float kProbe = 64;
    const Vec2 right = (ToScreen({kProbe, 0}) - origin) / kProbe,
               up = (ToScreen({0, kProbe}) - origin) / kProbe;
    pixelScale = std::max(math::Length(right), math::Length(up));
    // At scale 2, `right` must be (2, 0) and `up` (0, 2) to within 0.002 in sum; a mirrored axis
    // is 4 off.
    upright = math::Distance(right, {pixelScale, 0}) + math::Distance(up, {0, pixelScale}) <
              pixelScale * 0.001f;
    return pixelScale > 0;
}

Vec2 Painter::ToScreen(Vec2 point) const {
    const Vec4 projected = matrix[0] * point.x + matrix[1] * point.y + matrix[3];
    return Vec2(projected) / projected.w * appearance.zoom + appearance.zoomOffset;
}

void Painter::AddCorner(Vec2 point, Vec2 uv, Vec4 color) {
    shape.push_back({ToScreen(point), uv, color * appearance.tint});
}

void Painter::AddQuad(const Box& box, const Box& uv, Vec4 foot, Vec4 top, float slant) {
    for (const Vec2& corner : kQuadCorners) {
        // Only the top corners lean: a slant of 0.2 on a box 50 high moves them by 10.
        const Vec2 lean(slant * box.Size().y * corner.y, 0);
        AddCorner(glm::mix(box.min, box.max, corner) + lean, uv.At(corner),
                  corner.y > 0 ? top : foot);
    }
}

void Painter::AddScreenQuad(const Box& box, const Box& uv, Vec4 foot, Vec4 top) {
    for (const Vec2& corner : kQuadCorners) {
        shape.push_back(
            {box.At(corner), uv.At(corner), (corner.y > 0 ? top : foot) * appearance.tint});
    }
}

void Painter::FillBox(const Box& box, Color color) {
    AddQuad(box, {}, color.ToVector(), color.ToVector());
    EndShape({});
}

bool Painter::ShowsLarge(const Texture& texture) const {
    if (shape.empty()) return false;
    const auto area = [this](Vec2 Vertex::* point) {
        // Twice the area of the first triangle; both sides of the comparison carry the factor, so
        // it cancels. A 256 by 256 texture shown whole at 128 by 128 pixels gives 65536 texels
        // against 4 * 16384, which just passes.
        return std::abs(glm::determinant(
            glm::mat2(shape[1].*point - shape[0].*point, shape[2].*point - shape[0].*point)));
    };
    constexpr float kMostTexelsToAPixel = 4;
    return area(&Vertex::uv) * texture.Width() * texture.Height() <=
           kMostTexelsToAPixel * area(&Vertex::position);
}

void Painter::EndShape(const Brush& brush) {
    if (shape.empty()) return;
    Box bounds{shape[0].position, shape[0].position};
    for (const Vertex& vertex : shape) bounds = bounds.Union({vertex.position, vertex.position});
    if (bounds.Overlaps(appearance.clip)) {
        Batch& batch = BatchFor(brush, bounds);
        batch.vertices.insert(batch.vertices.end(), shape.begin(), shape.end());
        // Clipped, because the part that is cut away cannot cover a later shape.
        batch.shapes.push_back(bounds.Intersection(appearance.clip));
    }
    shape.clear();
}

Batch& Painter::BatchFor(const Brush& brush, const Box& bounds) {
    // Left unset when the clip holds the whole shape, so that shapes with different clips can
    // still share a batch.
    const std::optional<Box> scissor =
        appearance.clip.Contains(bounds) ? std::nullopt : std::optional(appearance.clip);
    // A shape may be drawn early, as long as it does not slip under anything.
    auto place = batches.end();
    // On a break `place` has not moved past the overlapping batch, so a new one lands right after
    // it. Given pictures and then glyphs, a picture clear of the glyphs joins the first batch,
    // while one that touches them gets its own behind them.
    for (size_t back = 0; back < std::min(batches.size(), kLookBack); ++back, --place) {
        Batch& batch = *std::prev(place);
        if (batch.brush == brush && batch.scissor == scissor) return batch;
        if (std::ranges::any_of(batch.shapes,
                                [&](const Box& other) { return other.Overlaps(bounds); }))
            break;
    }
    // A new batch goes as early as it can, so that what lies on it can still join the later ones.
    return *batches.insert(place, Batch{brush, scissor});
}

}  // namespace engine::ui

/*
 * Builds an image's triangles and picks the brush to draw them with. Paint first settles the
 * rectangle that the picture covers, then has Patches add it as a sector, as nine slices or as one
 * quad, cut to the filled part. The brush comes last, because its choice of sampling measures the
 * finished shape before EndShape takes it away.
 */
#include "engine/ui/image.h"

#include "engine/ui/drawing/painter.h"

namespace engine::ui {
namespace {

/// The whole of a texture, whose v runs downwards.
const Box kWholePicture{{0, 1}, {1, 0}};

/// Paints parts of one picture, shaded from its top to its foot.
struct Patches {
    Painter& painter;
    Box box;
    Vec4 foot, top;

    // Measured over the whole box, so a partly filled image keeps the same shade at the same
    // height.
    Vec4 ColorAt(float y) const { return glm::mix(foot, top, (y - box.min.y) / box.Size().y); }

    /// Only the part of `patch` that lies inside `shown`.
    void Add(const Box& patch, const Box& uv, const Box& shown) const {
        const Box part = patch.Intersection(shown);
        // This also keeps patches without width or height away from the division by their size
        // below.
        if (part.IsEmpty()) return;
        // Cuts the texture in proportion: a patch 100 wide shown up to 25 uses the first quarter
        // of its u range.
        const auto uvAt = [&](Vec2 point) { return uv.At((point - patch.min) / patch.Size()); };
        painter.AddQuad(part, {uvAt(part.min), uvAt(part.max)}, ColorAt(part.min.y),
                        ColorAt(part.max.y));
    }

    void AddSliced(const Sprite& sprite, float borderScale, const Box& shown) const {
        const Insets pixels{{sprite.border.x, sprite.border.w}, {sprite.border.z, sprite.border.y}};
        // Borders that don't fit shrink both ways, which keeps round corners round.
        float scale = borderScale;
        for (int axis : {0, 1}) {
            // A box 60 wide with side borders of 80 pixels in total brings the scale down to 0.75,
            // where the borders just meet.
            if (pixels.Total()[axis] > 0)
                scale = std::min(scale, box.Size()[axis] / pixels.Total()[axis]);
        }
        const Vec2 edges[] = {box.min, box.min + pixels.low * scale, box.max - pixels.high * scale,
                              box.max};
        // The cuts stay at the sprite's own border pixels whatever the scale, so shrunken borders
        // still show their whole art.
        const Vec2 cuts[] = {kWholePicture.min, kWholePicture.At(pixels.low / sprite.Size()),
                             kWholePicture.At(1.0f - pixels.high / sprite.Size()),
                             kWholePicture.max};
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                Add({{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}},
                    {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}}, shown);
            }
        }
    }

    /// A sector from the top; negative turns go anticlockwise.
    void AddSector(float turns) const {
        // The box's corners lie at odd eighths of a turn, so steps of an eighth meet them exactly
        // and no triangle cuts a corner off.
        constexpr float kEighth = 0.125f;
        const auto add = [&](Vec2 fraction) {
            painter.AddCorner(box.At(fraction), kWholePicture.At(fraction),
                              ColorAt(box.At(fraction).y));
        };
        const auto rim = [&](float turn) {
            const float angle = turn * 2 * math::kPi * math::Sign(turns);
            const Vec2 way(std::sin(angle), std::cos(angle));
            // Dividing by the longer component pushes the direction out to the square's edge: an
            // eighth of a turn gives (1, 1), the top right corner.
            return 0.5f + 0.5f * way / std::max(std::abs(way.x), std::abs(way.y));
        };
        // A turn of 0.3 makes three triangles, which end at 0.125, 0.25 and 0.3.
        for (float from = 0; from < std::abs(turns); from += kEighth) {
            add(Vec2(0.5f));
            add(rim(from));
            add(rim(std::min(from + kEighth, std::abs(turns))));
        }
    }
};

Box FilledPart(const Box& box, Fill fill, float amount) {
    if (amount >= 1) return box;
    switch (fill) {
        case Fill::Left: return {box.min, box.At({amount, 1})};
        case Fill::Right: return {box.At({1 - amount, 0}), box.max};
        case Fill::Bottom: return {box.min, box.At({1, amount})};
        default: return {box.At({0, 1 - amount}), box.max};
    }
}

Box InProportion(const Box& box, Vec2 shape, Scaling scaling) {
    // A square sprite in a box of 200 by 100 has ratios in proportion 1 to 0.5, so Fit makes it
    // 100 by 100 and Cover 200 by 200, both centred.
    const Vec2 ratio = box.Size() / shape;
    const Vec2 half =
        shape * 0.5f *
        (scaling == Scaling::Fit ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y));
    return {box.Center() - half, box.Center() + half};
}

}  // namespace

REGISTER(Image);

std::optional<Vec2> Image::PreferredSize() const {
    return sprite.Get() ? std::optional(sprite->Size()) : std::nullopt;
}

bool Image::IsOpaque() const {
    // A negative overhang draws the picture smaller than its rectangle, and Fit may leave bars
    // beside it.
    if (color.a < 1 || gradient.a < 1 || additive || fillAmount < 1 || fade > 0 || overhang < 0)
        return false;
    return !sprite.Get() || (scaling != Scaling::Fit && sprite->texture->IsOpaque());
}

void Image::Paint(Painter& painter, const Box& box) const {
    const Sprite* picture = sprite.Get();
    Box outer{box.min - overhang, box.max + overhang};
    if (box.IsEmpty() || fillAmount <= 0 || (sprite && !picture)) return;

    const Box whole = picture && scaling != Scaling::Stretch
                          ? InProportion(outer, picture->Size(), scaling)
                          : outer;
    // With Fit this shrinks to the picture, so a partial fill runs over the picture and not the
    // bars; with Cover it crops what sticks out.
    outer = outer.Intersection(whole);
    const Patches patches{painter, outer, color.ToVector() * gradient.ToVector(), color.ToVector()};
    if (fillAmount < 1 && (fill == Fill::Clockwise || fill == Fill::Anticlockwise)) {
        patches.AddSector(fill == Fill::Clockwise ? fillAmount : -fillAmount);
    } else if (picture && scaling == Scaling::Stretch) {
        patches.AddSliced(*picture, borderScale, FilledPart(outer, fill, fillAmount));
    } else {
        patches.Add(whole, kWholePicture, FilledPart(outer, fill, fillAmount));
    }

    // A shine of 1 or more counts as 0, since the band has left; the cheaper brushes below then
    // remain possible.
    Brush brush{.effects = {shine < 1 ? std::max(shine, 0.0f) : 0, fade, grey},
                .glow = Vec3(glow.ToVector()) * glow.a};
    if (brush.effects != Vec3() || brush.glow != Vec3()) {
        brush.kind = Brush::Kind::Effects;
        // Stands in when there is no sprite; a picture replaces it below.
        brush.texture = Texture::White().get();
    } else if (picture) {
        brush.kind = Brush::Kind::Picture;
    }
    if (picture) {
        brush.texture = picture->texture.get();
        brush.fullSize = painter.ShowsLarge(*brush.texture);
    }
    if (additive) brush.blend = Brush::Blend::Additive;
    // Set last, so that it overrides the additive blend.
    if (painter.IsCover()) brush.blend = Brush::Blend::None;
    painter.EndShape(brush);
}

}  // namespace engine::ui

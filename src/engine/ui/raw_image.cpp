/*
 * Paints one quad, in plain color when there is no texture.
 */
#include "engine/ui/raw_image.h"

#include "engine/ui/drawing/painter.h"

namespace engine::ui {

REGISTER(RawImage);

void RawImage::Paint(Painter& painter, const Box& box) const {
    const Texture* picture = texture.Get();
    // v counts down: offset 0.25 and size 0.5 run from 0.75 at the foot to 0.25.
    const Box uv{{uvOffset.x, 1 - uvOffset.y}, {uvOffset.x + uvSize.x, 1 - uvOffset.y - uvSize.y}};
    painter.AddQuad(box, uv, color.ToVector() * gradient.ToVector(), color.ToVector());
    painter.EndShape({picture ? Brush::Kind::Picture : Brush::Kind::Solid, picture});
}

}  // namespace engine::ui

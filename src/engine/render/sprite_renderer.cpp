/*
 * Streams one quad in world space for the sprite, unless it is unset, fully transparent or out of
 * view.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/frame/draw_list.h"

namespace engine {

REGISTER(SpriteRenderer);

void SpriteRenderer::Submit(DrawList& list) {
    constexpr float kPixelsToUnit = 100;
    if (!sprite.Get() || color.a <= 0) return;
    // A picture of 200 by 100 pixels gives halves of 1 and 0.5 units.
    const Vec2 half = (size == Vec2(0) ? sprite->Size() / kPixelsToUnit : size) / 2.0f;
    const Mat4& matrix = node->WorldMatrix();
    Vec3 across = matrix[0] * half.x, upward = matrix[1] * half.y;
    if (billboard) {
        // The camera gives the directions, the node's scale still the lengths.
        across = list.right * math::Length(across);
        upward = list.up * math::Length(upward);
    }
    // The sum of the half sides is never less than the half diagonal.
    if (!list.Sees(node->Position(), math::Length(across) + math::Length(upward))) return;

    const size_t start = list.stream.size();
    list.StreamQuad(node->Position(), across, upward, color);
    DrawItem item = list.StreamedSince(start, EffectMaterial());
    item.texture = sprite->texture.get();
    item.order = order;
    list.Add(item, node->Position());
}

}  // namespace engine

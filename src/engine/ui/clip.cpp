/*
 * Narrows the clip box by intersection, so a clip inside another can't widen it; interfaces in the
 * world are not clipped.
 */
#include "engine/ui/clip.h"

#include "engine/ui/runtime/elements.h"

namespace engine::ui {

REGISTER(Clip);

void Clip::Affect(Appearance& appearance) const {
    if (appearance.inWorld) return;
    // Padding is in units, the clip in pixels. A mirrored node has a negative scale, which must
    // not turn the padding inside out.
    const Vec2 scale = glm::abs(Vec2(node->WorldScale()));
    const Insets pixels{padding.low * scale, padding.high * scale};
    appearance.clip = appearance.clip.Intersection(pixels.Shrink(GetRect()->ScreenBox()));
}

}  // namespace engine::ui

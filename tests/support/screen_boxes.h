#pragma once

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/runtime/elements.h"
#include "engine/ui/text/text_layout.h"

/// Where drawn things stand on the screen, for tests of what covers what.
namespace screen_boxes {

/// Where a label's letters stand on the screen; empty for a label without any.
inline engine::ui::Box InkOf(const engine::Ref<engine::Node>& node) {
    using engine::Vec2;
    const engine::ui::Rect& rect = *engine::ui::Rect::Of(node);
    const engine::ui::TextLayout& layout = node->Get<engine::ui::Label>()->Layout();
    const engine::Mat4& matrix = node->WorldMatrix();
    const auto onScreen = [&](Vec2 local) {
        return Vec2(matrix * engine::Vec4(rect.LocalBox().min + local, 0, 1));
    };
    engine::ui::Box ink{Vec2(std::numeric_limits<float>::max()),
                        Vec2(std::numeric_limits<float>::lowest())};
    for (const engine::ui::TextLayout::Glyph& glyph : layout.glyphs) {
        if (!glyph.font || glyph.code == U' ') continue;
        const engine::ui::Box letter = layout.BoxOf(glyph);
        ink = ink.Union({onScreen(letter.min), onScreen(letter.max)});
    }
    return ink;
}

/// Whether a picture that fills its rectangle draws any pixel within a box of the screen.
inline bool Draws(const engine::Ref<engine::Node>& node, const engine::ui::Box& within) {
    using engine::Vec2;
    const engine::ui::Rect& rect = *engine::ui::Rect::Of(node);
    const engine::Texture& picture = *node->Get<engine::ui::Image>()->GetSprite()->texture;
    const engine::ui::Box local = rect.LocalBox(), both = rect.ScreenBox().Intersection(within);
    const float aspect = local.Size().x / local.Size().y;
    EXPECT_NEAR(aspect, static_cast<float>(picture.Width()) / picture.Height(), 0.01f * aspect)
        << "the picture does not fill " << node->name;
    constexpr float kStep = 2;
    for (float y = both.min.y; y < both.max.y; y += kStep) {
        for (float x = both.min.x; x < both.max.x; x += kStep) {
            const Vec2 at = (*rect.ToLocal({x, y}) - local.min) / local.Size();
            const engine::Color pixel =
                picture.GetPixel(static_cast<int>(at.x * picture.Width()),
                                 static_cast<int>((1 - at.y) * picture.Height()));
            if (pixel.a > 0.1f) return true;
        }
    }
    return false;
}

/// The paths of what is drawn over an area of the screen: every visible picture, and every label's
/// letters, drawn after the first element of the nodes that `isOwn` takes for the area's own.
inline std::vector<std::string> DrawnOver(
    const engine::ui::Box& area,
    const std::function<bool(const engine::Ref<engine::Node>&)>& isOwn) {
    std::vector<std::string> over;
    bool above = false;
    for (const engine::ui::Element& element : engine::ui::CollectElements()) {
        const engine::Ref<engine::Node> node = element.widget->node;
        if (isOwn(node)) {
            above = true;
            continue;
        }
        if (!above || !element.graphic) continue;
        if (element.graphic->Alpha() * element.appearance.tint.a < 0.05f) continue;
        const bool isLabel = dynamic_cast<const engine::ui::Label*>(element.graphic) != nullptr;
        const engine::ui::Box drawn =
            isLabel ? InkOf(node).Intersection(element.appearance.clip) : element.VisibleBox();
        if (!drawn.IsEmpty() && drawn.Overlaps(area)) over.push_back(node->Path());
    }
    return over;
}

}  // namespace screen_boxes

/*
 * Turns the points into one ribbon in the frame's stream and adds it as a single item.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/frame/draw_list.h"

namespace engine {

REGISTER(LineRenderer);

void LineRenderer::Submit(DrawList& list) {
    if (points.size() < 2) return;
    const size_t segments = loop ? points.size() : points.size() - 1;
    std::vector<DrawList::RibbonPoint> ribbon;
    for (size_t i = 0; i <= segments; ++i) {
        const Vec3 point = points[i % points.size()];
        const float along = float(i) / segments;
        ribbon.push_back({worldSpace ? point : node->TransformPoint(point),
                          math::Lerp(startWidth, endWidth, along),
                          Color::Lerp(startColor, endColor, along)});
    }
    const size_t start = list.stream.size();
    list.StreamRibbon(ribbon);
    list.Add(list.StreamedSince(start, EffectMaterial()), ribbon[segments / 2].position);
}

}  // namespace engine

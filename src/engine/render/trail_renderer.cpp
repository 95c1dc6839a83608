/*
 * Lays marks behind the moving node and draws them as one ribbon that goes from start to end
 * values with age.
 */
#include "engine/render/trail_renderer.h"

#include "engine/core/clock.h"
#include "engine/render/frame/draw_list.h"

namespace engine {

REGISTER(TrailRenderer);

// New marks enter at the front, so pruning from the back can stop at the first young one.
void TrailRenderer::LateUpdate() {
    while (!marks.empty() && Time::Now() - marks.back().time > seconds) marks.pop_back();
    const Vec3 here = node->Position();
    if (emitting && (marks.empty() || math::Distance(here, marks.front().position) >= spacing)) {
        marks.push_front({here, Time::Now()});
    }
}

void TrailRenderer::Submit(DrawList& list) {
    if (marks.empty() || seconds <= 0) return;
    std::vector<DrawList::RibbonPoint> ribbon;
    // The ribbon starts at the node itself, which may have moved on since the last mark.
    if (emitting && node->Position() != marks.front().position) {
        ribbon.push_back({node->Position(), startWidth, startColor});
    }
    for (const Mark& mark : marks) {
        // With `seconds` at 2, a mark laid 0.5 seconds ago has an age of 0.25.
        const auto age = static_cast<float>((Time::Now() - mark.time) / seconds);
        ribbon.push_back({mark.position, math::Lerp(startWidth, endWidth, age),
                          Color::Lerp(startColor, endColor, age)});
    }
    const size_t start = list.stream.size();
    list.StreamRibbon(ribbon);
    list.Add(list.StreamedSince(start, EffectMaterial()), node->Position());
}

}  // namespace engine

/*
 * Flattens the node trees of the root canvases into one list of elements in drawing order, each
 * with the tint, clip and other state it inherits. Drawing order doubles as touch order: TopmostAt
 * and FindCover search the list from its end, where the topmost elements are. The list holds plain
 * pointers into the scene, so it is collected anew for each use rather than kept.
 */
#include "engine/ui/runtime/elements.h"

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/runtime/ui_system.h"

namespace engine::ui {
namespace {

class Collector {
public:
    std::vector<Element> Collect() {
        for (const Ref<Canvas>& canvas : World::Get<UiSystem>().RootCanvases()) {
            Visit(*canvas->node, {.clip = screen}, 0);
        }
        // World layers have the key false and so come first, beneath those on the screen. Within
        // each kind a lower `sortOrder` comes first, and equal ones keep the order of the visit.
        std::ranges::stable_sort(
            layers, {}, [](const Layer& layer) { return std::pair(!layer.inWorld, layer.order); });
        std::vector<Element> all;
        for (const Layer& layer : layers)
            all.insert(all.end(), layer.elements.begin(), layer.elements.end());
        return all;
    }

private:
    struct Layer {
        int order;
        bool inWorld;
        std::vector<Element> elements;
    };

    // `appearance` is a copy, so what a node changes reaches its descendants but not its siblings.
    // `layer` is an index because a nested canvas may make `layers` grow and move.
    void Visit(Node& node, Appearance appearance, size_t layer) {
        widgets.clear();
        for (const auto& component : node.Components()) {
            const auto* widget = dynamic_cast<const Widget*>(component.get());
            if (!widget) continue;
            if (typeid(*widget) == typeid(Canvas)) {
                if (!widget->Enabled()) return;
                layer = BeginLayer(static_cast<const Canvas&>(*widget), appearance);
            } else if (widget->IsRunning()) {
                widgets.push_back(widget);
            }
        }
        // Every effect is applied before the first element is recorded, so the order of components
        // on a node does not matter for that. `widgets` must be done with before the children are
        // visited, as each visit clears it.
        for (const Widget* widget : widgets) widget->Affect(appearance);
        for (const Widget* widget : widgets) {
            const auto* graphic = dynamic_cast<const Graphic*>(widget);
            if (!graphic && !widget->TakesTouches()) continue;
            layers[layer].elements.push_back(
                {widget, graphic, widget->GetRect().Get(), appearance});
        }
        for (const auto& child : node.ChildView()) {
            if (child->ActiveInHierarchy()) Visit(*child, appearance, layer);
        }
    }

    size_t BeginLayer(const Canvas& canvas, Appearance& appearance) {
        // A nested canvas is not cut by the clips around it, but keeps their tint and zoom.
        appearance.clip = screen;
        if (canvas.inWorld) {
            appearance.inWorld = true;
            appearance.touchable = false;
        }
        layers.push_back({canvas.sortOrder, appearance.inWorld});
        return layers.size() - 1;
    }

    const Box screen{{}, Screen::Size()};
    std::vector<Layer> layers;
    /// Those of the node being visited.
    std::vector<const Widget*> widgets;
};

bool CoversScreen(const Element& element) {
    const auto* image = dynamic_cast<const Image*>(element.graphic);
    const Appearance& look = element.appearance;
    if (!image || look.tint.a < 1 || look.zoom < 1 || look.inWorld) return false;
    const Vec2 slack(0.5f);
    if (!element.VisibleBox().Contains(Box{slack, Screen::Size() - slack})) return false;
    // The bounds of a turned or skewed image can cover the screen while its corners leave parts
    // bare.
    const Mat4& matrix = image->node->WorldMatrix();
    return matrix[0].y == 0 && matrix[1].x == 0 && image->IsOpaque();
}

}  // namespace

std::vector<Element> CollectElements() {
    return Collector().Collect();
}

// The result points into `elements`, so it is good only as long as they are.
const Element* TopmostAt(std::span<const Element> elements, Vec2 screenPoint) {
    for (size_t i = elements.size(); i-- > 0;) {
        const Element& element = elements[i];
        if (element.TakesTouches() && element.appearance.clip.Contains(screenPoint) &&
            element.rect->Contains(screenPoint)) {
            return &element;
        }
    }
    return nullptr;
}

std::optional<size_t> FindCover(std::span<const Element> elements) {
    for (size_t i = elements.size(); i-- > 0;) {
        if (CoversScreen(elements[i])) return i;
    }
    return std::nullopt;
}

}  // namespace engine::ui

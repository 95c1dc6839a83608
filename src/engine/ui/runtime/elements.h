#pragma once

#include <span>
#include <vector>

#include "engine/ui/graphic.h"

namespace engine::ui {

/// What a node hands down to everything on and below it.
struct Appearance {
    Vec4 tint{1};
    /// On the screen.
    Box clip;
    /// Applied to screen points when drawing, never when hit testing.
    float zoom = 1;
    Vec2 zoomOffset;
    bool touchable = true, inWorld = false;
};

/// A widget that is drawn or takes touches. Valid until the scene next changes.
struct Element {
    const Widget* widget;
    /// Null for one that only takes touches.
    const Graphic* graphic;
    const Rect* rect;
    Appearance appearance;

    bool TakesTouches() const { return appearance.touchable && widget->TakesTouches(); }
    /// Its bounds on the screen, clipped.
    Box VisibleBox() const { return rect->ScreenBox().Intersection(appearance.clip); }
};

/// Those of every running canvas, in drawing order.
std::vector<Element> CollectElements();
/// Null when none takes a touch there.
const Element* TopmostAt(std::span<const Element> elements, Vec2 screenPoint);
/// The index of the topmost that hides the whole screen, if one does.
std::optional<size_t> FindCover(std::span<const Element> elements);

}  // namespace engine::ui

#pragma once

#include "engine/ui/widget.h"

namespace engine::ui {

/// The root of an interface. It covers the screen, scaled so that at least `reference` units fit
/// both ways. A canvas inside another keeps its rectangle and only gives its part an order of its
/// own. A disabled canvas is neither drawn nor touched.
class Canvas final : public Widget {
public:
    /// Higher is drawn later and touched first.
    int sortOrder = 0;
    Vec2 reference{1920, 1080};
    /// Stands in the 3D world at its node's pose, drawn over the world and never touched.
    bool inWorld = false;

    /// It lies in no other canvas.
    bool IsRoot() const;
    /// Screen pixels to a unit.
    float ScaleFactor() const;
    /// Run by the engine in each frame.
    void FitToScreen();

private:
    void Awake() override { FitToScreen(); }
    void OnEnable() override;

    REFLECT(Canvas, sortOrder, reference, inWorld);
};

}  // namespace engine::ui

#pragma once

#include "engine/core/color.h"
#include "engine/ui/widget.h"

namespace engine::ui {

class Painter;

/// A widget that is drawn. Disabling it hides it alone, not its children.
class Graphic : public Widget {
public:
    /// Multiplies the colour at the foot, fading to no change at the top.
    Color gradient = kWhite;

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }
    /// Whether it takes touches, even at alpha 0. Pictures do and labels don't, unless told.
    void SetTouchable(bool value) { touchable = value; }
    bool TakesTouches() const override { return touchable; }

    /// `box` is its rectangle in its own space.
    virtual void Paint(Painter& painter, const Box& box) const = 0;

protected:
    Color color = kWhite;
    bool touchable = true;

    REFLECT(Graphic, color, gradient, touchable, SetColor, SetAlpha);
};

}  // namespace engine::ui

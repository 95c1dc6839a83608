#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/rect.h"

namespace engine::ui {

struct Appearance;

/// A component that belongs to a rectangle under a canvas.
class Widget : public Behaviour {
public:
    Ref<Rect> GetRect() const { return Rect::Of(node); }

    /// Changes how this node and all below it are drawn and touched.
    virtual void Affect(Appearance& /*appearance*/) const {}
    /// Whether its rectangle stops a touch.
    virtual bool TakesTouches() const { return false; }
    /// The size that its content asks for, if it has any.
    virtual std::optional<Vec2> PreferredSize() const { return std::nullopt; }

private:
    void OnBuilt() override { GetRect(); }

    REFLECT(Widget);
};

}  // namespace engine::ui

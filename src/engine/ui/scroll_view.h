#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace engine::ui {

/// Slides `content` within its parent, the viewport, by drag, inertia and wheel.
class ScrollView final : public Widget, public DragHandler {
public:
    /// Gives the normalised position, whenever the content has moved.
    Signal<Vec2> onValueChanged;
    Ref<Rect> content;
    /// A thumb that shows the position across its parent; hidden while everything fits.
    OptionalRef<Rect> thumb;
    bool horizontal = false, vertical = true;
    bool inertia = true;
    /// May be pulled past its ends, and springs back.
    bool elastic = true;
    /// Units a second.
    Vec2 velocity;

    /// 0 shows the left or the bottom end, 1 the right or the top.
    Vec2 NormalizedPosition() const;
    float HorizontalPosition() const { return NormalizedPosition().x; }
    float VerticalPosition() const { return NormalizedPosition().y; }
    void SetHorizontalPosition(float value) { SetPosition(0, value); }
    void SetVerticalPosition(float value) { SetPosition(1, value); }
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return dragging; }
    /// A finger holds the content, or it still coasts.
    bool Moving() const { return dragging || velocity != Vec2(); }
    /// Notches of the wheel.
    void Scroll(Vec2 notches);
    bool TakesTouches() const override { return true; }

private:
    void OnDisable() override;
    void LateUpdate() override;
    bool WantsDrag(const Pointer& pointer) const override;
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer&) override { dragging = false; }

    bool Moves(int axis) const { return axis == 0 ? horizontal : vertical; }
    Ref<Rect> Viewport() const;
    /// The anchored positions that the content may rest at.
    Box Travel() const;
    void SetPosition(int axis, float value);
    void Coast(float seconds);
    void PlaceThumb();

    bool dragging = false;
    Vec2 dragStartPoint, dragStartPosition, lastPosition;

    REFLECT(ScrollView, content, thumb, horizontal, vertical, inertia, elastic, onValueChanged);
};

}  // namespace engine::ui

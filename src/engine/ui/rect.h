#pragma once

#include "engine/scene/node.h"
#include "engine/ui/geometry.h"

namespace engine::ui {

/// A node's rectangle, anchored to the nearest one above it. Units are the canvas's, y up. Under a
/// canvas the world's x and y are screen pixels from the bottom left.
class Rect final : public Component, public Placement {
public:
    /// The node's rectangle. One that has none is given one that fills its parent.
    static Ref<Rect> Of(NodeOf node);
    /// Null when the node has none.
    static Rect* Find(const Node& node) { return static_cast<Rect*>(node.GetPlacement()); }

    // Each setter keeps the other four of these five values.
    Vec2 AnchorMin() const { return anchor.min; }
    Vec2 AnchorMax() const { return anchor.max; }
    Vec2 Pivot() const { return pivot.value_or(anchor.pivot); }
    /// The pivot's offset from the matching point between the anchors.
    Vec2 AnchoredPosition() const;
    /// The size less the distance between the anchors.
    Vec2 SizeDelta() const;
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 value);
    void SetAnchoredPosition(Vec2 value);
    void SetSizeDelta(Vec2 value);

    /// The bottom left corner's offset from the lower anchor, and the top right's from the upper.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// The size itself, whatever the anchors.
    void SetSize(Vec2 value);
    /// Takes over the anchors, pivot, anchored position and size delta.
    void CopyFrom(const Rect& other);

    /// In the node's own space, whose origin is the pivot.
    Box LocalBox() const;
    /// The bounds on the screen, in pixels.
    Box ScreenBox() const;
    /// A screen point in the node's own space; none at scale 0.
    std::optional<Vec2> ToLocal(Vec2 screenPoint) const;
    bool Contains(Vec2 screenPoint) const;

    Vec2 PlacedPosition() const override;
    void SetPlacedPosition(Vec2 local) override;

private:
    Box ParentBox() const;
    void Place(Vec2 newPivot, Vec2 position, Vec2 delta);

    Anchors anchor;
    std::optional<Vec2> pivot;
    Vec2 pos;
    /// `size` counts on an axis that does not stretch, and `margin` on one that does.
    Vec2 size{100};
    Insets margin;

    REFLECT(Rect, anchor, pivot, pos, size, margin);
};

}  // namespace engine::ui

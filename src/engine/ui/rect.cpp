/*
 * Converts between how a rectangle is stored and the anchors, pivot, position and size delta that
 * callers use. Setters read the present values through the getters and write them back through
 * `Place`, which also marks the node as moved. Sizes depend on the parent's box, so a stretched
 * rectangle looks up the tree each time it is asked.
 */
#include "engine/ui/rect.h"

namespace engine::ui {

REGISTER(Rect);

Ref<Rect> Rect::Of(NodeOf node) {
    if (Rect* placed = Find(*node)) return placed;
    const Ref<Rect> rect = node->Add<Rect>();
    rect->anchor = {.min = Vec2(0), .max = Vec2(1)};
    node->MarkMoved();
    return rect;
}

Vec2 Rect::SizeDelta() const {
    Vec2 delta = size;
    for (int axis : {0, 1}) {
        // Margins of 10 and 30 make the rectangle 40 smaller than the span between its anchors, so
        // the delta is -40.
        if (anchor.Stretches(axis)) delta[axis] = -margin.Total()[axis];
    }
    return delta;
}

Vec2 Rect::AnchoredPosition() const {
    // Uneven margins move the pivot: 10 on the left and 30 on the right with a central pivot give
    // 5 - 15 = -10.
    const Vec2 shift = margin.low * (1.0f - Pivot()) - margin.high * Pivot();
    Vec2 position = pos;
    for (int axis : {0, 1}) {
        if (anchor.Stretches(axis)) position[axis] += shift[axis];
    }
    return position;
}

void Rect::Place(Vec2 newPivot, Vec2 position, Vec2 delta) {
    pivot = newPivot;
    pos = position;
    // The delta is kept both as size and as margins, so that it still holds if the anchors begin
    // or cease to stretch an axis.
    size = delta;
    // Shared out so that the margins leave the pivot where it is.
    margin = {-delta * newPivot, -delta * (1.0f - newPivot)};
    node->MarkMoved();
}

void Rect::SetAnchors(Vec2 min, Vec2 max) {
    // Must come before the new anchors are stored, since the getters choose between size and
    // margin by the old ones.
    Place(Pivot(), AnchoredPosition(), SizeDelta());
    anchor.min = min;
    anchor.max = max;
}

void Rect::SetPivot(Vec2 value) {
    Place(value, AnchoredPosition(), SizeDelta());
}
void Rect::SetAnchoredPosition(Vec2 value) {
    Place(Pivot(), value, SizeDelta());
}
void Rect::SetSizeDelta(Vec2 value) {
    Place(Pivot(), AnchoredPosition(), value);
}
Vec2 Rect::OffsetMin() const {
    return AnchoredPosition() - SizeDelta() * Pivot();
}
Vec2 Rect::OffsetMax() const {
    return AnchoredPosition() + SizeDelta() * (1.0f - Pivot());
}

void Rect::SetOffsets(Vec2 min, Vec2 max) {
    // Offsets of 10 and -30 with a central pivot give a delta of -40 and a position of -10.
    Place(Pivot(), min + (max - min) * Pivot(), max - min);
}

Vec2 Rect::Size() const {
    // With both anchors at one point the parent does not matter, which also ends the climb up the
    // tree.
    if (anchor.min == anchor.max) return size;
    return ParentBox().Size() * (anchor.max - anchor.min) + SizeDelta();
}

void Rect::SetSize(Vec2 value) {
    // In a parent 200 wide with anchors at 0 and 1, a width of 150 is stored as -50.
    SetSizeDelta(value - ParentBox().Size() * (anchor.max - anchor.min));
}

void Rect::CopyFrom(const Rect& other) {
    Place(other.Pivot(), other.AnchoredPosition(), other.SizeDelta());
    anchor = other.anchor;
}

Box Rect::LocalBox() const {
    const Vec2 extent = Size();
    return {-extent * Pivot(), extent * (1.0f - Pivot())};
}

Box Rect::ParentBox() const {
    // Nodes without a rectangle are passed over.
    for (Ref<Node> above = node->Parent(); above; above = above->Parent()) {
        if (const Rect* rect = Find(*above)) return rect->LocalBox();
    }
    return {};
}

Box Rect::ScreenBox() const {
    const Box local = LocalBox();
    const Mat4& matrix = node->WorldMatrix();
    const Vec2 center(matrix * Vec4(local.Center(), 0, 1));
    // Adding the absolute extents of both axes bounds a turned rectangle: 100 by 50 at a right
    // angle gives 50 by 100.
    const Vec2 half =
        (glm::abs(Vec2(matrix[0]) * local.Size().x) + glm::abs(Vec2(matrix[1]) * local.Size().y)) *
        0.5f;
    return {center - half, center + half};
}

std::optional<Vec2> Rect::ToLocal(Vec2 screenPoint) const {
    constexpr float kSmallestArea = 1e-10f;
    const Mat4& matrix = node->WorldMatrix();
    const glm::mat2 axes{Vec2(matrix[0]), Vec2(matrix[1])};
    // A flattened node has no inverse, so there is no local point and `Contains` is false.
    if (std::abs(glm::determinant(axes)) < kSmallestArea) return std::nullopt;
    return glm::inverse(axes) * (screenPoint - Vec2(matrix[3]));
}

bool Rect::Contains(Vec2 screenPoint) const {
    const std::optional<Vec2> local = ToLocal(screenPoint);
    return local && LocalBox().Contains(*local);
}

Vec2 Rect::PlacedPosition() const {
    // The pivot is taken between the anchors, and that point within the parent: anchors 0 and 0.5
    // with a central pivot mean a quarter of the way across.
    return ParentBox().At(Box{anchor.min, anchor.max}.At(Pivot())) + AnchoredPosition();
}

void Rect::SetPlacedPosition(Vec2 local) {
    SetAnchoredPosition(local - ParentBox().At(Box{anchor.min, anchor.max}.At(Pivot())));
}

}  // namespace engine::ui

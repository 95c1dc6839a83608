#pragma once

#include "engine/ui/widget.h"

namespace engine::ui {

/// Places the active children of its node, at the end of any frame in which their places have
/// changed. In between, they are free to be moved.
class Layout : public Widget {
public:
    Insets padding;
    Align align{{0, 1}};

    /// Returns whether it moved or resized a child.
    bool Arrange();

protected:
    struct Slot {
        Ref<Rect> rect;
        /// From the layout's top left corner, y down.
        Vec2 corner, size;
        bool operator==(const Slot&) const = default;
    };

    /// The children that it places, each with its present size.
    std::vector<Slot> Slots() const;
    /// Where content of that size begins in the spare room.
    Vec2 Origin(Vec2 room, Vec2 contentSize) const;

private:
    /// `room` is the size inside the padding.
    virtual void Place(std::vector<Slot>& slots, Vec2 room) const = 0;

    std::vector<Slot> applied;

    REFLECT(Layout, padding, align);
};

/// Children in a line, each at its own size unless told otherwise.
class LineLayout : public Layout {
public:
    float spacing = 0;
    /// Children take the whole breadth of the line.
    bool stretch = false;
    /// Children share its whole length equally.
    bool expand = false;
    bool reverse = false;

    std::optional<Vec2> PreferredSize() const override;

private:
    virtual int Axis() const = 0;
    void Place(std::vector<Slot>& slots, Vec2 room) const override;

    REFLECT_DERIVED(LineLayout, Layout, spacing, stretch, expand, reverse);
};

class Row final : public LineLayout {
    int Axis() const override { return 0; }

    REFLECT_DERIVED(Row, LineLayout);
};

class Column final : public LineLayout {
    int Axis() const override { return 1; }

    REFLECT_DERIVED(Column, LineLayout);
};

/// Children in equal cells, row by row.
class Grid final : public Layout {
public:
    Vec2 cell{100}, spacing;
    /// 0 for as many as fit.
    int columns = 0;
    /// Above 0, there are this many rows instead, filled column by column.
    int rows = 0;

    std::optional<Vec2> PreferredSize() const override;

private:
    void Place(std::vector<Slot>& slots, Vec2 room) const override;
    glm::ivec2 Shape(int count, float width) const;
    Vec2 Extent(glm::ivec2 shape) const;

    REFLECT_DERIVED(Grid, Layout, cell, spacing, columns, rows);
};

/// How a layout treats this child.
class LayoutItem final : public Widget {
public:
    bool ignore = false;
    /// Above 0, its share of the length that the other children leave.
    float flex = 0;

    REFLECT(LayoutItem, ignore, flex);
};

/// Sizes its node to the layout, label or image on it.
class Fit final : public Widget {
public:
    bool width = false, height = false;
    Vec2 minSize;
    /// 0 for no limit.
    Vec2 maxSize;

    /// Returns whether the size changed.
    bool Apply();

    REFLECT(Fit, width, height, minSize, maxSize);
};

/// Lays out a node and all below it now, rather than at the end of the frame.
void RebuildLayout(NodeOf node);

}  // namespace engine::ui

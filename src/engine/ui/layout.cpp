/*
 * Sizes and places the children of a node. A rebuild visits children first, then lets `Fit` size
 * the node from its content and the layout place children in that size, and repeats while
 * something changes. Layouts work out slots with y down from the top left, and `Arrange` alone
 * turns these into anchored positions with y up.
 */
#include "engine/ui/layout.h"

namespace engine::ui {

REGISTER(Row);
REGISTER(Column);
REGISTER(Grid);
REGISTER(LayoutItem);
REGISTER(Fit);

namespace {

float FlexOf(const Rect& rect) {
    const Ref<LayoutItem> item = rect.node->Get<LayoutItem>();
    return item ? item->flex : 0;
}

void Rebuild(Node& node) {
    Layout* layout = nullptr;
    Fit* fit = nullptr;
    // If several enabled layouts or fits are on the node, the last of each counts.
    for (const auto& component : node.Components()) {
        if (!component->Enabled()) continue;
        const Component& each = *component;
        const std::type_info& type = typeid(each);
        if (type == typeid(Fit)) fit = static_cast<Fit*>(component.get());
        if (type == typeid(Row) || type == typeid(Column) || type == typeid(Grid)) {
            layout = static_cast<Layout*>(component.get());
        }
    }
    // Widths go down the tree and heights come back up, so a change takes a further round.
    constexpr int kRounds = 3;
    for (int round = 0; round < kRounds; ++round) {
        for (const auto& child : node.ChildView()) {
            if (child->ActiveSelf()) Rebuild(*child);
        }
        // The fit goes first, because the layout divides up the size that it sets.
        const bool resized = fit && fit->Apply();
        const bool moved = layout && layout->Arrange();
        // Another round is needed only if this one changed a size or a place, which the children
        // may have to follow.
        if (!resized && !moved) break;
    }
}

}  // namespace

void RebuildLayout(NodeOf node) {
    Rebuild(*node);
}

std::vector<Layout::Slot> Layout::Slots() const {
    std::vector<Slot> slots;
    for (const auto& child : node->ChildView()) {
        Rect* rect = Rect::Find(*child);
        if (!rect || !child->ActiveSelf()) continue;
        const Ref<LayoutItem> item = child->Get<LayoutItem>();
        if (!item || !item->ignore) slots.push_back({.rect = rect, .size = rect->Size()});
    }
    return slots;
}

Vec2 Layout::Origin(Vec2 room, Vec2 contentSize) const {
    // Alignment counts y up and slots count it down, hence the flip. Centered content of 100 by 50
    // in a room of 300 by 200 begins at 100, 75 inside the padding. Content larger than the room
    // gives a negative offset unless aligned to the top left.
    return Vec2(padding.low.x, padding.high.y) +
           (room - contentSize) * Vec2(align.point.x, 1 - align.point.y);
}

bool Layout::Arrange() {
    std::vector<Slot> slots = Slots();
    Place(slots, GetRect()->Size() - padding.Total());
    // Compared with what was last applied, not with where the children are now, so a child that
    // was moved by an animation stays there until the slots differ.
    if (slots == applied) return false;
    const Vec2 topLeft(0, 1);
    for (const Slot& slot : slots) {
        slot.rect->SetAnchors(topLeft, topLeft);
        slot.rect->SetSizeDelta(slot.size);
        // The position is that of the pivot. A corner at 10, 20 and a size of 100 by 40 with a
        // central pivot give 60, -40.
        slot.rect->SetAnchoredPosition(Vec2(slot.corner.x, -slot.corner.y) +
                                       slot.size * (slot.rect->Pivot() - topLeft));
    }
    applied = std::move(slots);
    return true;
}

std::optional<Vec2> LineLayout::PreferredSize() const {
    const int along = Axis(), across = 1 - along;
    const std::vector<Slot> slots = Slots();
    Vec2 size;
    for (const Slot& slot : slots) {
        size[along] += slot.size[along];
        size[across] = std::max(size[across], slot.size[across]);
    }
    // The count is unsigned, so without the check an empty line would wrap around to a huge
    // length.
    if (!slots.empty()) size[along] += spacing * (slots.size() - 1);
    return size + padding.Total();
}

void LineLayout::Place(std::vector<Slot>& slots, Vec2 room) const {
    const int along = Axis(), across = 1 - along;
    const auto flexOf = [this](const Slot& slot) { return expand ? 1 : FlexOf(*slot.rect); };
    if (reverse) std::ranges::reverse(slots);

    // Starts one gap short, as n children have n - 1 gaps. In a room of 300 with spacing 10, a
    // child of 80 and two with flex 1 and 3 make 100 fixed, which leaves 200: 50 and 150.
    float fixed = -spacing, totalFlex = 0;
    for (const Slot& slot : slots) {
        const float flex = flexOf(slot);
        totalFlex += flex;
        fixed += spacing + (flex > 0 ? 0 : slot.size[along]);
    }
    // When the fixed part overflows, flexible children get length 0, not a negative one.
    const float spare = totalFlex > 0 ? std::max(room[along] - fixed, 0.0f) : 0;

    // Where flexible children fill the room, nothing is left for the alignment to shift along the
    // line.
    float reached = Origin(room, Vec2(fixed + spare))[along];
    for (Slot& slot : slots) {
        if (const float flex = flexOf(slot); flex > 0) slot.size[along] = spare * flex / totalFlex;
        if (stretch) slot.size[across] = room[across];
        slot.corner[along] = reached;
        slot.corner[across] = Origin(room, slot.size)[across];
        reached += slot.size[along] + spacing;
    }
}

glm::ivec2 Grid::Shape(int count, float width) const {
    // Columns, then rows. Seven children in 3 rows need (7 + 2) / 3 = 3 columns.
    if (rows > 0) return {(count + rows - 1) / rows, std::min(rows, count)};
    constexpr float kRoundingSlack = 0.01f;
    // n cells have n - 1 gaps, so one gap is added to the width: 320 with cells of 100 and spacing
    // 10 gives 330 / 110 = 3. The slack keeps a rounding error from losing the last column.
    const int fitting =
        math::FloorToInt((width + spacing.x + kRoundingSlack) / (cell.x + spacing.x));
    const int across = columns > 0 ? columns : std::max(fitting, 1);
    return {std::min(across, count), (count + across - 1) / across};
}

Vec2 Grid::Extent(glm::ivec2 shape) const {
    // No children would give minus the spacing, so the extent stops at 0.
    return glm::max(Vec2(shape) * (cell + spacing) - spacing, Vec2(0));
}

std::optional<Vec2> Grid::PreferredSize() const {
    const int count = static_cast<int>(Slots().size());
    return Extent(Shape(count, GetRect()->Width() - padding.Total().x)) + padding.Total();
}

void Grid::Place(std::vector<Slot>& slots, Vec2 room) const {
    const int count = static_cast<int>(slots.size());
    const glm::ivec2 shape = Shape(count, room.x);
    const Vec2 origin = Origin(room, Extent(shape));
    for (int i = 0; i < count; ++i) {
        // The fourth child, i = 3, lands in column 1, row 1 with 2 rows set, but in column 0, row
        // 1 with 3 columns.
        const Vec2 place = rows > 0 ? Vec2(i / rows, i % rows) : Vec2(i % shape.x, i / shape.x);
        slots[i].corner = origin + place * (cell + spacing);
        slots[i].size = cell;
    }
}

bool Fit::Apply() {
    // A layout has the last word, so that a panel with a picture behind it fits its children.
    std::optional<Vec2> preferred;
    for (const auto& component : node->Components()) {
        const auto* widget = dynamic_cast<const Widget*>(component.get());
        if (!widget || !widget->Enabled()) continue;
        // A later widget with a preferred size replaces an earlier one, up to the first enabled
        // layout.
        if (const std::optional<Vec2> size = widget->PreferredSize()) preferred = size;
        if (dynamic_cast<const Layout*>(widget)) break;
    }
    if (!preferred) return false;

    const Vec2 present = GetRect()->Size();
    Vec2 size = present;
    for (int axis : {0, 1}) {
        if (!(axis == 0 ? width : height)) continue;
        size[axis] = std::max((*preferred)[axis], minSize[axis]);
        // Applied after the minimum, so the maximum wins where the two conflict.
        if (maxSize[axis] > 0) size[axis] = std::min(size[axis], maxSize[axis]);
    }
    constexpr float kSameSize = 0.01f;
    // Ignores rounding differences, which would otherwise report a change and cause further
    // rounds.
    if (math::Distance(size, present) < kSameSize) return false;
    GetRect()->SetSize(size);
    return true;
}

}  // namespace engine::ui

#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "game/legacy/scroller/cell_scroller_delegate.h"
#include "game/prelude.h"

namespace engine::ui {
class Rect;
class ScrollView;
}  // namespace engine::ui

namespace game {

class CellView;

/// A sideways list of cells that a delegate fills, over a `ScrollView` whose content it lays
/// out. Positions are units along the content from its left end, which has room before the
/// first cell and after the last one, so that each can be brought under a mark `markOffset`
/// from the viewport's left edge.
class CellScroller : public Behaviour {
public:
    void SetDelegate(CellScrollerDelegate* delegate) { this->delegate = delegate; }
    /// Builds every cell anew, keeping the position where it can.
    void ReloadData();
    /// A fresh cell from that template, in the content.
    Ref<CellView> GetCellView(const Ref<CellView>& cellPrefab);
    /// Of the content at the viewport's left edge.
    float ScrollPosition() const;
    void SetScrollPosition(float position);
    /// The cell lying at that position; -1 where there is none.
    int GetCellViewIndexAtPosition(float position) const;
    /// Puts that cell's middle under the mark at once.
    void JumpToDataIndex(int dataIndex);
    /// Glides to the cell under the mark, so that it lies in the middle.
    void Snap();
    /// Dragged, coasting or gliding.
    bool IsScrolling() const;
    void RefreshActiveCellViews();
    const std::vector<Ref<CellView>>& Cells() const { return cells; }

    Ref<ui::ScrollView> scrollView;
    Ref<ui::Rect> content;
    /// Units from the viewport's left edge; the middle of a 900-unit viewport by default.
    float markOffset = 450;
    float snapSeconds = 0.2f;

private:
    void Update() override;
    float CellStart(int index) const;
    float Padding() const;

    CellScrollerDelegate* delegate = nullptr;
    std::vector<Ref<CellView>> cells;
    std::vector<float> sizes;
    float snapFrom = 0, snapTo = 0, snapTime = -1;
    bool wasMoving = false;

    REFLECT(CellScroller, scrollView, content, markOffset, snapSeconds);
};

}  // namespace game

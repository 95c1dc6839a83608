#pragma once

#include <vector>

#include "engine/ui/recycling_list_source.h"
#include "engine/ui/widget.h"

namespace engine::ui {

class ScrollView;

/// A long list that keeps only the cells in view. It sits beside a `ScrollView`, lays the cells of
/// its source end to end in that view's content, and hands the cells that leave the view back to
/// the source for other rows. It goes along the view's one axis: sideways if the view is
/// horizontal, else down.
class RecyclingList final : public Widget {
public:
    Ref<ScrollView> scrollView;
    /// Units between cells, and before the first and after the last.
    float spacing = 0, padding = 0;
    /// Brings the nearest cell to `snapAt` once the list slows below `snapSpeed`, or rests at
    /// either end of the list when that is nearer.
    bool snapping = false;
    /// 0 is the start of the view, 1 its end.
    float snapAt = 0.5f;
    /// Units a second.
    float snapSpeed = 300;
    /// Cells that do not fill the view stand in its middle, rather than at its start.
    bool centreWhenShort = true;

    /// Asks the source for everything again, and keeps the scroll position when it can.
    void SetSource(Ref<RecyclingListSource> newSource);
    void ReloadData();
    /// Calls `RecycledCell::RefreshCellView` on each cell in view.
    void RefreshActiveCellViews();
    /// Puts that cell at the start of the view (or at `snapAt` when snapping), at once.
    void JumpToDataIndex(int dataIndex);
    /// Units scrolled from the start.
    float ScrollPosition() const;
    void SetScrollPosition(float position);
    /// The data index of the cell at that many units from the start; -1 for an empty list.
    int GetCellViewIndexAtPosition(float position) const;
    /// Glides the cell nearest to `snapAt` there, as a snapping list does once it slows; a list
    /// that does not snap by itself does it too.
    void Snap();
    /// Glides that cell to `snapAt`, as a snap does, whichever cell is nearest; a drag ends it.
    void GlideToDataIndex(int dataIndex);
    /// Dragged, coasting or snapping.
    bool IsMoving() const;
    int NumberOfCells() const { return static_cast<int>(offsets.size()); }
    /// The cells in view, in order.
    std::vector<Ref<RecycledCell>> ActiveCells() const;

    /// For the source: an idle cell made from `cellTemplate`, or a new copy of it. It is active and
    /// lies in the list's content.
    Ref<RecycledCell> TakeCell(const Ref<RecycledCell>& cellTemplate);

private:
    void Awake() override;
    void LateUpdate() override;
    bool Horizontal() const;
    float ViewLength() const;
    float Travel() const;
    void PlaceContent();
    /// Shows exactly the cells that lie in view.
    void Fill();
    void Recycle(const Ref<RecycledCell>& cell);
    void SnapStep(float seconds);

    Ref<RecyclingListSource> source;
    /// The start of each cell, and its length.
    std::vector<float> offsets, sizes;
    float contentLength = 0;
    std::vector<Ref<RecycledCell>> shown, idle;
    int cellsHandedOut = 0;
    bool snapped = true;
    /// The cell that a glide takes to the mark; -1 for the nearest.
    int glideTo = -1;
    float lastPosition = -1;

    REFLECT(RecyclingList, scrollView, spacing, padding, snapping, snapAt, snapSpeed,
            centreWhenShort, ReloadData, RefreshActiveCellViews, JumpToDataIndex, Snap,
            GlideToDataIndex);
};

}  // namespace engine::ui

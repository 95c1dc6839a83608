/*
 * Lays out a delegate's cells side by side in a scroll view's content and brings one to rest under
 * a mark. ReloadData asks the delegate for the count, then the sizes, then the cells; the stored
 * sizes are the basis of every later position. The scroll position is the content's x with its
 * sign turned. Snap only sets up a glide, which Update carries out over the following frames.
 */
#include "game/legacy/scroller/cell_scroller.h"

#include <numeric>

#include "engine/core/clock.h"
#include "engine/scene/objects.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "game/legacy/scroller/cell_view.h"

namespace game {

REGISTER(CellView);
REGISTER(CellScroller);

float CellScroller::Padding() const {
    // Enough that the first and the last cell can reach the mark.
    const float first = sizes.empty() ? 0 : sizes.front();
    // With the mark at 450 and a first cell of 300 the padding is 300, so that cell's middle lies
    // at 450 when the position is 0. A first cell wider than twice the offset gets no padding.
    return std::max(0.0f, markOffset - first / 2);
}

// An index equal to the number of cells is allowed and gives the end of the last one.
float CellScroller::CellStart(int index) const {
    return Padding() + std::accumulate(sizes.begin(), sizes.begin() + index, 0.0f);
}

void CellScroller::ReloadData() {
    // Read before the content is resized; the call at the end clamps it to the new length.
    const float kept = ScrollPosition();
    for (const Ref<CellView>& cell : cells) {
        if (cell) DestroyNow(cell->node);
    }
    cells.clear();
    sizes.clear();
    if (!delegate) return;
    const int count = delegate->GetNumberOfCells(*this);
    for (int index = 0; index < count; ++index)
        sizes.push_back(delegate->GetCellViewSize(*this, index));
    const float viewport = ui::Rect::Of(content->node->Parent())->Width();
    // All sizes must be known by now. With a viewport of 900, the mark at 450 and three cells of
    // 300, the length is 300 + 900 + 300 = 1500. The furthest position is then 600, which puts the
    // last cell's middle, at 1050, under the mark.
    const float length =
        CellStart(count) +
        std::max(0.0f, viewport - markOffset - (sizes.empty() ? 0 : sizes.back() / 2));
    // Anchored and pivoted at the left edge, the content has an x that is exactly minus the scroll
    // position, as ScrollPosition expects.
    content->SetAnchors({0, 0}, {0, 1});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({length, 0});
    for (int index = 0; index < count; ++index) {
        const Ref<CellView> cell = delegate->GetCellView(*this, index, index);
        cell->dataIndex = cell->cellIndex = index;
        const Ref<ui::Rect> rect = ui::Rect::Of(cell->node);
        rect->SetAnchors({0, 0.5f}, {0, 0.5f});
        rect->SetPivot({0, 0.5f});
        rect->SetAnchoredPosition({CellStart(index), 0});
        rect->SetSize({sizes[index], rect->Height()});
        cell->node->SetActive(true);
        cells.push_back(cell);
    }
    SetScrollPosition(kept);
}

Ref<CellView> CellScroller::GetCellView(const Ref<CellView>& cellPrefab) {
    return Instantiate(cellPrefab, content->node);
}

float CellScroller::ScrollPosition() const {
    return -content->AnchoredPosition().x;
}

// Content no longer than the viewport stays at 0. Movement is stopped so that leftover coasting
// does not carry the content off the position just set.
void CellScroller::SetScrollPosition(float position) {
    const float viewport = ui::Rect::Of(content->node->Parent())->Width();
    const float last = std::max(0.0f, content->Width() - viewport);
    content->SetAnchoredPosition({-std::clamp(position, 0.0f, last), 0});
    scrollView->StopMovement();
}

int CellScroller::GetCellViewIndexAtPosition(float position) const {
    for (int index = 0; index < std::ssize(sizes); ++index) {
        // The start belongs to a cell and the end to the next one, so a border matches one cell
        // only. The padding gives -1.
        if (position >= CellStart(index) && position < CellStart(index + 1)) return index;
    }
    return -1;
}

void CellScroller::JumpToDataIndex(int dataIndex) {
    if (dataIndex < 0 || dataIndex >= std::ssize(sizes)) return;
    // Ends a running glide, which would otherwise overwrite the jump at the next Update.
    snapTime = -1;
    SetScrollPosition(CellStart(dataIndex) + sizes[dataIndex] / 2 - markOffset);
}

void CellScroller::Snap() {
    if (sizes.empty()) return;
    const int index = std::clamp(GetCellViewIndexAtPosition(ScrollPosition() + markOffset), 0,
                                 static_cast<int>(sizes.size()) - 1);
    snapFrom = ScrollPosition();
    // For the second of three cells of 300 with the mark at 450, this is 600 + 150 - 450 = 300.
    snapTo = CellStart(index) + sizes[index] / 2 - markOffset;
    snapTime = 0;
}

bool CellScroller::IsScrolling() const {
    return snapTime >= 0 || scrollView->Moving();
}

void CellScroller::RefreshActiveCellViews() {
    for (const Ref<CellView>& cell : cells) {
        if (cell) cell->RefreshCellView();
    }
}

void CellScroller::Update() {
    // A finger takes over from a glide.
    if (scrollView->IsDragging()) snapTime = -1;
    if (snapTime < 0) {
        // Once the content comes to rest between two cells, it settles on the nearer one.
        if (!scrollView->Moving() && !sizes.empty() && wasMoving) Snap();
        // Remembered so that only the change from moving to resting starts a snap; without it, a
        // resting list would snap again and again.
        wasMoving = scrollView->Moving();
        return;
    }
    snapTime += Time::RealDelta();
    const float share = snapSeconds > 0 ? std::min(1.0f, snapTime / snapSeconds) : 1;
    // Fast at first and slow at the end: half the time covers three quarters of the way. A
    // snapSeconds of 0 makes the share 1, so the glide ends in one step.
    const float eased = 1 - (1 - share) * (1 - share);
    SetScrollPosition(snapFrom + (snapTo - snapFrom) * eased);
    if (share >= 1) snapTime = -1;
}

}  // namespace game

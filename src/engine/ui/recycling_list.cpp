/*
 * Works out where each row of a source starts along a scroll view's content, and keeps cells only
 * for the rows in view. ReloadData measures the rows into `offsets` and `sizes`, sizes the content
 * to match and ends in Fill, which recycles cells that have left the view and asks the source for
 * those that are lacking. LateUpdate calls Fill again whenever the content has moved, whoever
 * moved it, and runs SnapStep for snaps and glides. Rows are measured only in ReloadData, so it
 * must be called again when they change.
 */
#include "engine/ui/recycling_list.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/scene/objects.h"
#include "engine/ui/recycled_cell.h"
#include "engine/ui/scroll_view.h"

namespace engine::ui {
namespace {

/// The share of the way to the snapped place that is covered in a second, near enough.
constexpr float kSnapRate = 12;
/// Units from the snapped place that count as there.
constexpr float kSnapDone = 0.5f;

}  // namespace

REGISTER(RecyclingList);
REGISTER(RecycledCell);

void RecyclingList::Awake() {
    PlaceContent();
}

bool RecyclingList::Horizontal() const {
    return scrollView->horizontal;
}

float RecyclingList::ViewLength() const {
    return Rect::Of(scrollView->content->node->Parent())->Size()[Horizontal() ? 0 : 1];
}

float RecyclingList::Travel() const {
    return std::max(contentLength - ViewLength(), 0.0f);
}

void RecyclingList::SetSource(Ref<RecyclingListSource> newSource) {
    source = std::move(newSource);
    ReloadData();
}

// The pivot and anchors sit at the edge where the list starts, so the anchored position is the
// scroll position but for its sign. It is read before the setters and put back after them, so a
// reload keeps its place.
void RecyclingList::PlaceContent() {
    const Ref<Rect> content = scrollView->content;
    const Vec2 position = content->AnchoredPosition();
    if (Horizontal()) {
        content->SetAnchors({0, 0}, {0, 1});
        content->SetPivot({0, 0.5f});
        content->SetSizeDelta({contentLength, 0});
    } else {
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, contentLength});
    }
    content->SetAnchoredPosition(position);
}

void RecyclingList::ReloadData() {
    for (const Ref<RecycledCell>& cell : std::vector(shown)) Recycle(cell);
    cellsHandedOut = 0;
    offsets.clear();
    sizes.clear();
    const int count = source ? std::max(source->GetNumberOfCells(*this), 0) : 0;
    // With padding 5, spacing 10 and three cells of 100, the offsets are 5, 115 and 225 and the
    // content is 335 - 10 + 5 = 330 long. In a view of 400 the spare 70 moves each offset by 35,
    // and the content becomes 400.
    float at = padding;
    for (int i = 0; i < count; ++i) {
        offsets.push_back(at);
        sizes.push_back(std::max(source->GetCellViewSize(*this, i), 0.0f));
        at += sizes.back() + spacing;
    }
    contentLength = count > 0 ? at - spacing + padding : 2 * padding;
    // A list shorter than its view stands in the middle of it.
    if (const float spare = ViewLength() - contentLength; centreWhenShort && spare > 0) {
        for (float& offset : offsets) offset += spare / 2;
        contentLength += spare;
    }
    PlaceContent();
    SetScrollPosition(ScrollPosition());
}

float RecyclingList::ScrollPosition() const {
    const Vec2 position = scrollView->content->AnchoredPosition();
    return Horizontal() ? -position.x : position.y;
}

void RecyclingList::SetScrollPosition(float position) {
    position = math::Clamp(position, 0.0f, Travel());
    const Ref<Rect> content = scrollView->content;
    Vec2 anchored = content->AnchoredPosition();
    if (Horizontal()) {
        anchored.x = -position;
    } else {
        anchored.y = position;
    }
    content->SetAnchoredPosition(anchored);
    scrollView->StopMovement();
    Fill();
}

// With offsets 5, 115 and 225, position 110 lies in the gap after cell 0 and gives 0. Position 2,
// before the first cell, gives 0 too, and one past the end gives the last cell.
int RecyclingList::GetCellViewIndexAtPosition(float position) const {
    if (offsets.empty()) return -1;
    // The last cell that starts at or before the position; the gap after a cell belongs to it.
    const auto after = std::ranges::upper_bound(offsets, position);
    return std::max(static_cast<int>(after - offsets.begin()) - 1, 0);
}

void RecyclingList::JumpToDataIndex(int dataIndex) {
    if (offsets.empty()) return;
    const auto i = static_cast<size_t>(math::Clamp(dataIndex, 0, NumberOfCells() - 1));
    // When snapping, a cell at 115 of length 100 in a view of 200 with `snapAt` 0.5 wants 165 -
    // 100 = 65, which puts its middle on the mark.
    SetScrollPosition(snapping ? offsets[i] + sizes[i] / 2 - snapAt * ViewLength() : offsets[i]);
    snapped = true;
}

bool RecyclingList::IsMoving() const {
    const Vec2 velocity = scrollView->velocity;
    return scrollView->IsDragging() || (Horizontal() ? velocity.x : velocity.y) != 0 || !snapped;
}

std::vector<Ref<RecycledCell>> RecyclingList::ActiveCells() const {
    return shown;
}

void RecyclingList::RefreshActiveCellViews() {
    for (const Ref<RecycledCell>& cell : std::vector(shown)) {
        if (cell) cell->RefreshCellView();
    }
}

// The cell leaves `idle` here but joins `shown` only when Fill gets it back from the source.
Ref<RecycledCell> RecyclingList::TakeCell(const Ref<RecycledCell>& cellTemplate) {
    const Ref<Node> from = cellTemplate->node;
    const auto found = std::ranges::find_if(
        idle, [&](const Ref<RecycledCell>& cell) { return cell && cell->madeFrom == from; });
    Ref<RecycledCell> cell;
    if (found != idle.end()) {
        cell = *found;
        idle.erase(found);
    } else {
        cell = Instantiate(from, scrollView->content)->Get<RecycledCell>();
        cell->madeFrom = from;
    }
    cell->node->SetActive(true);
    return cell;
}

// Callers loop over a copy of `shown`, since the erase here would shift the elements under them.
void RecyclingList::Recycle(const Ref<RecycledCell>& cell) {
    std::erase(shown, cell);
    if (!cell) return;
    cell->node->SetActive(false);
    idle.push_back(cell);
}

void RecyclingList::Fill() {
    std::erase_if(shown, [](const Ref<RecycledCell>& cell) { return !cell; });
    const float start = ScrollPosition(), end = start + ViewLength();
    int first = 0, last = -1;
    if (!offsets.empty()) {
        first = GetCellViewIndexAtPosition(start);
        // The lookup counts the gap after a cell as part of it, so a view that starts in the gap
        // skips that cell. At the far end, the 0.001 keeps out a cell that starts exactly at
        // `end`.
        if (offsets[first] + sizes[first] <= start) ++first;
        last = GetCellViewIndexAtPosition(std::max(end - 0.001f, start));
    }
    // Leaving cells go to `idle` first, so that the loop below can reuse them instead of making
    // copies.
    for (const Ref<RecycledCell>& cell : std::vector(shown)) {
        if (cell->dataIndex < first || cell->dataIndex > last) Recycle(cell);
    }
    for (int i = first; i <= last && source; ++i) {
        const bool present = std::ranges::any_of(
            shown, [&](const Ref<RecycledCell>& cell) { return cell->dataIndex == i; });
        if (present) continue;
        const int cellIndex = cellsHandedOut++;
        Ref<RecycledCell> cell = &source->GetCellView(*this, i, cellIndex);
        // Set only after the source has filled the cell, so while filling it the source still sees
        // the numbers from the cell's last use.
        cell->dataIndex = i;
        cell->cellIndex = cellIndex;
        if (!cell->node->ActiveSelf()) cell->node->SetActive(true);
        const Ref<Rect> rect = Rect::Of(cell->node);
        // Only the length along the axis comes from the source; the size across is the cell's own,
        // read before the anchors change.
        const Vec2 across = rect->Size();
        if (Horizontal()) {
            rect->SetAnchors({0, 0.5f}, {0, 0.5f});
            rect->SetPivot({0, 0.5f});
            rect->SetSizeDelta({sizes[i], across.y});
            rect->SetAnchoredPosition({offsets[i], 0});
        } else {
            rect->SetAnchors({0.5f, 1}, {0.5f, 1});
            rect->SetPivot({0.5f, 1});
            rect->SetSizeDelta({across.x, sizes[i]});
            rect->SetAnchoredPosition({0, -offsets[i]});
        }
        shown.push_back(cell);
    }
    // New cells were added at the end, even those for rows before the others.
    std::ranges::sort(shown, {}, [](const Ref<RecycledCell>& cell) { return cell->dataIndex; });
    lastPosition = start;
}

void RecyclingList::Snap() {
    if (!offsets.empty()) snapped = false;
}

void RecyclingList::GlideToDataIndex(int dataIndex) {
    if (offsets.empty()) return;
    glideTo = math::Clamp(dataIndex, 0, NumberOfCells() - 1);
    snapped = false;
}

void RecyclingList::SnapStep(float seconds) {
    if (scrollView->IsDragging()) {
        snapped = false;
        glideTo = -1;
        return;
    }
    const Vec2 velocity = scrollView->velocity;
    if (snapped || offsets.empty() || std::abs(Horizontal() ? velocity.x : velocity.y) > snapSpeed)
        return;
    scrollView->StopMovement();
    const float view = ViewLength();
    const float now = ScrollPosition();
    const bool gliding = glideTo >= 0 && glideTo < NumberOfCells();
    const auto i =
        static_cast<size_t>(gliding ? glideTo : GetCellViewIndexAtPosition(now + snapAt * view));
    float target = math::Clamp(offsets[i] + sizes[i] / 2 - snapAt * view, 0.0f, Travel());
    // Either end of the list is a resting place too, so that a list whose first or last cell
    // can't reach the mark still shows that cell whole once it is brought near.
    for (const float end : {0.0f, Travel()}) {
        if (!gliding && std::abs(end - now) < std::abs(target - now)) target = end;
    }
    if (std::abs(target - now) <= kSnapDone) {
        SetScrollPosition(target);
        snapped = true;
        glideTo = -1;
        return;
    }
    // Each step covers a share of what is left: 0.2 of it at 1/60 second. The cap of 1 keeps a
    // long frame from overshooting.
    SetScrollPosition(math::Lerp(now, target, std::min(seconds * kSnapRate, 1.0f)));
}

void RecyclingList::LateUpdate() {
    if (!scrollView || !scrollView->content) return;
    const float seconds = Time::RealDelta();
    // Without `snapping`, a step runs only while a Snap or a glide is pending, so a plain drag
    // starts none.
    if ((snapping || !snapped) && seconds > 0) SnapStep(seconds);
    if (ScrollPosition() != lastPosition) Fill();
}

}  // namespace engine::ui

/*
 * Moves a content rect inside its parent, the viewport, by drag, wheel or code. Travel gives the
 * range of anchored positions that the other methods clamp to or measure against. During a drag
 * OnDrag places the content and LateUpdate measures its speed; afterwards Coast uses that speed
 * and pulls the content back from beyond an end. LateUpdate also places the thumb and reports a
 * change of position, whatever caused it.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/layout.h"

namespace engine::ui {
namespace {

/// The share of its speed that coasting content keeps after a second.
constexpr float kSpeedKept = 0.06f;
// Units a second below which coasting stops.
constexpr float kRestSpeed = 8;
/// How fast content past an end springs back, per second.
constexpr float kSpringRate = 14;
/// The share of a pull past the end that the content follows.
constexpr float kGive = 0.35f;
constexpr float kUnitsPerNotch = 130;
// As a share of the thumb's track.
constexpr float kShortestThumb = 0.1f;

}  // namespace

REGISTER(ScrollView);

Ref<Rect> ScrollView::Viewport() const {
    return Rect::Of(content->node->Parent());
}

// The maximum puts the content's left or bottom edge on the view's, the minimum its right or top
// edge. With a view from 0 to 200 and content from 0 to 500, unscaled and anchored at 0, the range
// is -300 to 0. Content that fits has a range of no length.
Box ScrollView::Travel() const {
    const Box view = Viewport()->LocalBox(), local = content->LocalBox();
    const Vec2 scale(content->node->LocalScale());
    // Content smaller than the view rests where its pivot says.
    const Vec2 spare = glm::max(view.Size() - local.Size() * scale, Vec2(0));
    const Vec2 low = local.min * scale - spare * content->Pivot();
    const Vec2 high = local.max * scale + spare * (1.0f - content->Pivot());
    const Vec2 anchor = content->PlacedPosition() - content->AnchoredPosition();
    const Vec2 last = view.min - low - anchor;
    return {glm::min(view.max - high - anchor, last), last};
}

Vec2 ScrollView::NormalizedPosition() const {
    constexpr float kNoTravel = 0.01f;
    const Box travel = Travel();
    // An axis without travel counts as being at its start: left, or top, since 0 is the bottom.
    Vec2 position(0, 1);
    for (int axis : {0, 1}) {
        if (travel.Size()[axis] < kNoTravel) continue;
        position[axis] = ((travel.max - content->AnchoredPosition()) / travel.Size())[axis];
    }
    return position;
}

void ScrollView::SetPosition(int axis, float value) {
    if (!Moves(axis)) return;
    // The content's size may be out of date, and Travel depends on it.
    RebuildLayout(content);
    const Box travel = Travel();
    Vec2 position = content->AnchoredPosition();
    position[axis] = math::Lerp(travel.max[axis], travel.min[axis], value);
    content->SetAnchoredPosition(position);
    velocity[axis] = 0;
}

void ScrollView::Scroll(Vec2 notches) {
    // A plain wheel also moves a view that only goes sideways.
    if (!vertical) notches.x -= notches.y;
    const Box travel = Travel();
    Vec2 position = content->AnchoredPosition();
    for (int axis : {0, 1}) {
        if (!Moves(axis)) continue;
        position[axis] = math::Clamp(position[axis] - notches[axis] * kUnitsPerNotch,
                                     travel.min[axis], travel.max[axis]);
    }
    content->SetAnchoredPosition(position);
    StopMovement();
}

// The longer direction of the movement decides, and a tie counts as vertical. Refusing lets the
// router offer the drag to a node further up.
bool ScrollView::WantsDrag(const Pointer& pointer) const {
    const Vec2 way = glm::abs(pointer.position - pointer.pressPosition);
    if (Moves(way.x > way.y ? 0 : 1)) return true;
    // A drag across this view belongs to the one around it, if there is one.
    return (horizontal || vertical) &&
           !(node->Parent() && node->Parent()->GetInParent<ScrollView>());
}

void ScrollView::OnBeginDrag(const Pointer& pointer) {
    dragging = true;
    // Taken from where the press began, so the content also makes up the distance moved before the
    // drag started. The viewport's space is used because the content's own moves with it.
    dragStartPoint = Viewport()->ToLocal(pointer.pressPosition).value_or(Vec2());
    dragStartPosition = lastPosition = content->AnchoredPosition();
    StopMovement();
}

void ScrollView::OnDrag(const Pointer& pointer) {
    const std::optional<Vec2> point = Viewport()->ToLocal(pointer.position);
    if (!dragging || !point) return;
    const Box travel = Travel();
    // Reckoned from the start of the drag rather than step by step, so a pull past an end is
    // undone exactly on the way back. If the end is at 0 and 100 is wanted, an elastic view gives
    // 35.
    const Vec2 wanted = dragStartPosition + *point - dragStartPoint;
    const Vec2 allowed = glm::clamp(wanted, travel.min, travel.max);
    const Vec2 position = allowed + (wanted - allowed) * (elastic ? kGive : 0);
    content->SetAnchoredPosition(
        glm::mix(dragStartPosition, position, glm::bvec2(horizontal, vertical)));
}

void ScrollView::OnDisable() {
    dragging = false;
    StopMovement();
}

void ScrollView::LateUpdate() {
    const float seconds = Time::RealDelta();
    if (!content || seconds <= 0) return;
    if (!dragging) {
        Coast(seconds);
    } else if (inertia) {
        constexpr float kFollowRate = 14;
        // Smoothed, so one uneven frame does not set the speed of a flick: at 1/60 second it goes
        // about 0.23 of the way to the latest speed. Holding still before letting go wears the
        // speed down.
        velocity = math::Lerp(velocity, (content->AnchoredPosition() - lastPosition) / seconds,
                              seconds * kFollowRate);
    }
    PlaceThumb();
    if (std::exchange(lastPosition, content->AnchoredPosition()) != content->AnchoredPosition()) {
        onValueChanged.Raise(NormalizedPosition());
    }
}

void ScrollView::Coast(float seconds) {
    const Box travel = Travel();
    const float spring = elastic ? std::exp(-kSpringRate * seconds) : 0;
    Vec2 position = content->AnchoredPosition();
    for (int axis : {0, 1}) {
        if (!Moves(axis)) continue;
        // The power makes the slowing independent of the frame rate: two steps of half a second
        // keep the same 0.06 as one of a whole second.
        velocity[axis] *= std::pow(kSpeedKept, seconds);
        if (std::abs(velocity[axis]) < kRestSpeed) velocity[axis] = 0;
        position[axis] += velocity[axis] * seconds;

        const float allowed = math::Clamp(position[axis], travel.min[axis], travel.max[axis]);
        if (position[axis] == allowed) continue;
        // This also brings back content that was let go past an end with no speed. Without
        // `elastic` the spring is 0, so the content lands on the end and stops at once.
        const float excess = (position[axis] - allowed) * spring;
        position[axis] = allowed + (std::abs(excess) < 0.5f ? 0 : excess);
        velocity[axis] *= spring * spring;
    }
    if (position != content->AnchoredPosition()) content->SetAnchoredPosition(position);
}

void ScrollView::PlaceThumb() {
    if (!thumb) return;
    const int axis = vertical ? 1 : 0;
    const float view = Viewport()->Size()[axis], hidden = Travel().Size()[axis];
    thumb->SetActive(hidden >= 1);
    if (hidden < 1) return;
    // A view of 200 with 300 hidden gives a thumb of 0.4, which then has 0.6 of the track to move
    // in. The position is clamped below, as an elastic pull takes it outside 0 to 1.
    const float length = std::max(view / (view + hidden), kShortestThumb);
    Vec2 min(0), max(1);
    min[axis] = math::Clamp01(NormalizedPosition()[axis]) * (1 - length);
    max[axis] = min[axis] + length;
    thumb->SetAnchors(min, max);
    thumb->SetOffsets({}, {});
}

}  // namespace engine::ui

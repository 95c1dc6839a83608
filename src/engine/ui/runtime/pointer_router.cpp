/*
 * Follows each finger or mouse press from Down to Up in a Track, and tells the handlers on the
 * nodes under it. Down fixes the press target; Move starts a drag once a node from the pressed one
 * upwards wants it, which may take the press away; Up ends both and decides whether it was a
 * click. Handlers may change the scene or call back into the router, so tracks are shared, handler
 * lists are copied, and state is updated before handlers are told.
 */
#include "engine/ui/runtime/pointer_router.h"

#include "engine/core/clock.h"
#include "engine/core/errors.h"
#include "engine/input/input_system.h"
#include "engine/ui/runtime/elements.h"

namespace engine::ui {
namespace {

/// Pixels that a touch may wander and still be a tap.
constexpr float kDragThreshold = 10;

/// Of the press that handlers are hearing of.
std::optional<double> pressBeingTold;

template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const Ref<Node>& node) {
    std::vector<Ref<Handler>> handlers;
    if (!node) return handlers;
    for (const auto& component : node->Components()) {
        auto* handler = dynamic_cast<Handler*>(component.get());
        if (handler && component->IsRunning()) handlers.emplace_back(handler);
    }
    return handlers;
}

// The list is taken by value, so a handler may change the one in the track. Each reference is
// tested just before its call, since an earlier handler may have destroyed the next.
template <class Handler>
void Tell(std::vector<Ref<Handler>> handlers, void (Handler::*hook)(const Pointer&),
          const Pointer& pointer) {
    for (const Ref<Handler>& handler : handlers) {
        if (handler) errors::Guard("pointer handler", [&] { (handler.Get()->*hook)(pointer); });
    }
}

}  // namespace

// While OnPointerDown runs this is the time of the press itself, which may be earlier than now if
// the event was handled late.
double PressTime() {
    return pressBeingTold.value_or(Time::RealNow());
}

Ref<Node> ElementAt(Vec2 screenPoint) {
    const std::vector<Element> elements = CollectElements();
    const Element* element = TopmostAt(elements, screenPoint);
    return element ? element->widget->node : nullptr;
}

Ref<Node> PressTarget(Ref<Node> element) {
    while (element && HandlersOn<PressHandler>(element).empty()) element = element->Parent();
    return element;
}

void PointerRouter::Down(int id, Vec2 position, std::optional<double> downTime) {
    // A touch still held under this id is withdrawn first, so its handlers hear of its end before
    // its track is replaced.
    Up(id, std::nullopt);
    const auto track = tracks[id] = std::make_shared<Track>();
    track->pointer = {.id = id,
                      .position = position,
                      .pressPosition = position,
                      .pressed = ElementAt(position),
                      .downTime = downTime.value_or(Time::RealNow())};
    track->pressTarget = PressTarget(track->pointer.pressed);
    track->pressHandlers = HandlersOn<PressHandler>(track->pressTarget);
    // The outer value is put back afterwards, since a handler may itself cause another press.
    const std::optional<double> outer = std::exchange(pressBeingTold, track->pointer.downTime);
    Tell(track->pressHandlers, &PressHandler::OnPointerDown, track->pointer);
    pressBeingTold = outer;
}

void PointerRouter::Move(int id, Vec2 position) {
    if (!tracks.contains(id)) {
        // With no button held, the mouse only updates the hover; fingers have none.
        if (id == input::kMouse) hovered = PressTarget(ElementAt(position));
        return;
    }
    const auto track = tracks[id];
    Pointer& pointer = track->pointer;
    pointer.delta = position - pointer.position;
    pointer.position = position;
    if (!pointer.dragging) TryToBeginDrag(*track);
    Tell(track->dragHandlers, &DragHandler::OnDrag, pointer);
}

// The nearest node with a willing handler claims the drag. If the pointer is not yet far enough
// and no handler there drags at once, the search stops rather than passing the claim to a node
// further up. A movement of 6 by 8 pixels is exactly 10 and is enough.
void PointerRouter::TryToBeginDrag(Track& track) {
    Pointer& pointer = track.pointer;
    const bool isFar = math::Distance(pointer.position, pointer.pressPosition) >= kDragThreshold;
    for (Ref<Node> node = pointer.pressed; node; node = node->Parent()) {
        std::vector<Ref<DragHandler>> handlers = HandlersOn<DragHandler>(node);
        std::erase_if(handlers, [&](const auto& handler) { return !handler->WantsDrag(pointer); });
        if (handlers.empty()) continue;
        if (!isFar && std::ranges::none_of(
                          handlers, [](const auto& handler) { return handler->DragsAtOnce(); }))
            return;

        pointer.dragging = true;
        track.dragHandlers = handlers;
        // A drag on another node ends the press without a click: a button in a scrolling list is
        // let go once the list moves. A drag on the press target's own node leaves the press
        // alone.
        if (node != track.pressTarget) {
            track.pressTarget = nullptr;
            Tell(std::exchange(track.pressHandlers, {}), &PressHandler::OnPointerUp, pointer);
        }
        Tell(handlers, &DragHandler::OnBeginDrag, pointer);
        return;
    }
}

void PointerRouter::Up(int id, std::optional<Vec2> position) {
    // Taken out of the map before any handler runs, so IsHeld is already false for this touch and
    // a nested Up with the same id does nothing.
    const auto entry = tracks.extract(id);
    if (!entry) return;
    Track& track = *entry.mapped();
    Pointer& pointer = track.pointer;
    pointer.position = position.value_or(pointer.position);
    // Decided before the handlers run, as they may move or hide what lies under the pointer.
    // Comparing press targets lets a press on one child of a button and a release on another still
    // count.
    const bool isClick =
        position && track.pressTarget && track.pressTarget == PressTarget(ElementAt(*position));
    if (id == input::kMouse) hovered = isClick ? track.pressTarget : nullptr;

    Tell(track.pressHandlers, &PressHandler::OnPointerUp, pointer);
    if (isClick) Tell(track.pressHandlers, &PressHandler::OnPointerClick, pointer);
    // The track's list is emptied first, so if this Up came from within OnBeginDrag, the Move
    // around it sends no OnDrag afterwards.
    Tell(std::exchange(track.dragHandlers, {}), &DragHandler::OnEndDrag, pointer);
}

bool PointerRouter::IsHeld(const Node& node) const {
    return std::ranges::any_of(
        tracks, [&](const auto& entry) { return entry.second->pressTarget.Get() == &node; });
}

}  // namespace engine::ui

/*
 * Claims a drag only when a drag signal has a listener, leaving others to handlers further up.
 */
#include "engine/ui/pointer_events.h"

namespace engine::ui {

REGISTER(PointerEvents);

bool PointerEvents::WantsDrag(const Pointer&) const {
    return std::ranges::any_of(
        std::array{&onBeginDrag, &onDrag, &onEndDrag},
        [](const Signal<>* signal) { return !signal->wired.empty() || signal->HasSubscribers(); });
}

}  // namespace engine::ui

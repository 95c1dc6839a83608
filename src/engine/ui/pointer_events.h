/*
 * Passes touch callbacks on as signals without the pointer, so listeners learn that something
 * happened but not where.
 */
#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace engine::ui {

/// Lets a scene wire the touches on its rectangle, also beside a control.
class PointerEvents final : public Widget, public PressHandler, public DragHandler {
public:
    Signal<> onDown, onUp, onClick, onBeginDrag, onDrag, onEndDrag;

    bool TakesTouches() const override { return true; }

private:
    // Presses are taken even if nothing is wired to them, so a press handler further up does not
    // hear of them. Drags are claimed through `WantsDrag`.
    void OnPointerDown(const Pointer&) override { onDown.Raise(); }
    void OnPointerUp(const Pointer&) override { onUp.Raise(); }
    void OnPointerClick(const Pointer&) override { onClick.Raise(); }
    bool WantsDrag(const Pointer& pointer) const override;
    void OnBeginDrag(const Pointer&) override { onBeginDrag.Raise(); }
    void OnDrag(const Pointer&) override { onDrag.Raise(); }
    void OnEndDrag(const Pointer&) override { onEndDrag.Raise(); }

    REFLECT(PointerEvents, onDown, onUp, onClick, onBeginDrag, onDrag, onEndDrag);
};

}  // namespace engine::ui

#pragma once

#include "engine/core/color.h"
#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace engine::ui {

/// A widget that is operated. It takes touches on its whole rectangle, with or without a picture,
/// and shows its state by tinting all that is drawn on and below its node.
class Control : public Widget, public PressHandler {
public:
    Color hoverTint{1.1f, 1.1f, 1.1f, 1};
    Color pressedTint{0.82f, 0.82f, 0.82f, 1};
    Color disabledTint{0.55f, 0.55f, 0.6f, 0.8f};
    /// How large it is drawn while held; the node's own scale is left alone.
    float pressedScale = 1;

    /// Its own switch. Off, it still takes touches but does nothing.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// Running, interactable, and in no group that is not.
    bool IsUsable() const;
    bool IsHeld() const;

    bool TakesTouches() const override { return true; }
    void Affect(Appearance& appearance) const override;

private:
    bool interactable = true;

    REFLECT(Control, interactable, hoverTint, pressedTint, disabledTint, pressedScale,
            SetInteractable);
};

}  // namespace engine::ui

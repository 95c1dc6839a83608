#pragma once

#include "engine/ui/widget.h"

namespace engine::ui {

/// Fades, locks or lets touches through everything on and below its node.
class Group final : public Widget {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = math::Clamp01(value); }
    /// Off: the controls below still take touches but do nothing.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// Off: touches go to whatever lies behind.
    void SetTouchable(bool value) { touchable = value; }

    void Affect(Appearance& appearance) const override;

private:
    float alpha = 1;
    bool interactable = true, touchable = true;

    REFLECT(Group, alpha, interactable, touchable, SetAlpha, SetInteractable, SetTouchable);
};

}  // namespace engine::ui

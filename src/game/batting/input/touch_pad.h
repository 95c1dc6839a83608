#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/pointer.h"
#include "game/prelude.h"

namespace game {

/// An area that follows the first finger on it.
class TouchPad : public Behaviour, public ui::PressHandler, public ui::DragHandler {
public:
    bool IsTouched() const { return pointerID.has_value(); }
    /// In pixels.
    Vec2 GetDelta() const { return delta; }
    Vec2 GetPosition() const { return position; }
    /// The last movement as a share of the pad's size.
    Vec2 GetRatio() const;
    void ConsumeDelta() { delta = {}; }
    void Show() { Play(showState); }
    void Hide() { Play(hideState); }

private:
    void OnPointerDown(const ui::Pointer& pointer) override;
    void OnDrag(const ui::Pointer& pointer) override;
    void OnPointerUp(const ui::Pointer& pointer) override;
    void Play(const std::string& state);

    std::string showState, hideState;
    std::optional<int> pointerID;
    Vec2 delta, position;

    REFLECT(TouchPad, showState, hideState, Show, Hide);
};

}  // namespace game

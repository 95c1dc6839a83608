#pragma once

#include "engine/input/input_system.h"
#include "engine/scene/world.h"
#include "engine/ui/runtime/pointer_router.h"

namespace engine::ui {

class Canvas;
class TextField;

/// Hands input to the widgets, lays them out and has them drawn. The first canvas makes it.
class UiSystem final : public System {
public:
    PointerRouter pointers;
    /// The one that has the keyboard.
    Ref<TextField> focusedField;

    UiSystem();

    void Add(Canvas& canvas);
    /// The running canvases that lie in no other, oldest first.
    std::vector<Ref<Canvas>> RootCanvases() const;
    /// An id that no real finger has.
    int NewStandInId() { return --lastStandInId; }

private:
    void Run(Phase phase) override;
    void Handle(const input::InputEvent& event);

    std::vector<Ref<Canvas>> canvases;
    int lastStandInId = input::kMouse;
};

}  // namespace engine::ui

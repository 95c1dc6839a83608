/*
 * Connects the interface to the engine's phases: input events go to the pointer router, the scroll
 * view under the mouse or the focused text field, and the layout phase then fits and lays out the
 * root canvases. Drawing goes through an overlay given to the render system. Canvases join through
 * Add and are held by reference, so destroyed ones read as null and are skipped.
 */
#include "engine/ui/runtime/ui_system.h"

#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawing/interface_pass.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"

namespace engine::ui {
namespace {

// The nearest running scroll view takes the wheel, even if it has no way left to go.
void ScrollUnderPointer(Vec2 notches) {
    for (Ref<Node> node = ElementAt(input::PointerPosition()); node; node = node->Parent()) {
        const Ref<ScrollView> view = node->Get<ScrollView>();
        if (view && view->IsRunning()) return view->Scroll(notches);
    }
}

}  // namespace

UiSystem::UiSystem() {
    // Made first, so that it runs first.
    World::Get<input::InputSystem>();
    // The second callback tells whether some element hides the whole screen; it collects the
    // elements afresh, as they do not outlast a scene change.
    World::Get<RenderSystem>().SetOverlay(
        [pass = std::make_shared<InterfacePass>()](DrawStats& stats) { pass->Draw(stats); },
        [] { return FindCover(CollectElements()).has_value(); });
}

// Adding a canvas twice has no effect. The order of adding is kept, and settles which of two
// canvases with equal sort order lies on top.
void UiSystem::Add(Canvas& canvas) {
    std::erase_if(canvases, [](const Ref<Canvas>& known) { return !known; });
    if (std::ranges::find(canvases, Ref(&canvas)) == canvases.end()) canvases.emplace_back(&canvas);
}

std::vector<Ref<Canvas>> UiSystem::RootCanvases() const {
    std::vector<Ref<Canvas>> roots;
    for (const Ref<Canvas>& canvas : canvases) {
        if (canvas && canvas->IsRunning() && canvas->IsRoot()) roots.push_back(canvas);
    }
    return roots;
}

void UiSystem::Run(Phase phase) {
    if (phase == Phase::Input) {
        for (const input::InputEvent& event : World::Get<input::InputSystem>().Events()) {
            // Guarded one by one, so that each event has its own failure.
            errors::Guard("interface input", [&] { Handle(event); });
        }
    } else if (phase == Phase::Layout) {
        for (const Ref<Canvas>& canvas : RootCanvases()) {
            canvas->FitToScreen();
            RebuildLayout(canvas);
        }
    }
}

void UiSystem::Handle(const input::InputEvent& event) {
    using Kind = input::InputEvent::Kind;
    switch (event.kind) {
        case Kind::PointerDown:
            // The field loses focus before the press is told to anyone. Comparing press targets
            // keeps the focus when a child of the field is pressed, while a press on nothing ends
            // it.
            if (focusedField && PressTarget(ElementAt(event.value)) != focusedField->node) {
                focusedField->Unfocus();
            }
            pointers.Down(event.id, event.value, event.realTime);
            break;
        case Kind::PointerMove: pointers.Move(event.id, event.value); break;
        case Kind::PointerUp: pointers.Up(event.id, event.value); break;
        case Kind::Wheel: ScrollUnderPointer(event.value); break;
        case Kind::KeyDown:
        case Kind::KeyRepeat:
            if (focusedField) focusedField->HandleKey(event.text, event.shift, event.control);
            break;
        case Kind::Text:
            if (focusedField) focusedField->Insert(event.text);
            break;
        case Kind::KeyUp:
        case Kind::Stick: break;
    }
}

}  // namespace engine::ui

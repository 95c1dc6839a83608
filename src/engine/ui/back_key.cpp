#include "engine/ui/back_key.h"

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer.h"
#include "engine/ui/runtime/elements.h"
#include "engine/ui/runtime/pointer_router.h"
#include "engine/ui/runtime/ui_system.h"
#include "engine/ui/text_field.h"

namespace engine::ui {
namespace {

/// Whether a tap in the middle of the button would reach it.
bool IsReachable(const Element& element) {
    const Box shown = element.VisibleBox();
    if (shown.IsEmpty()) return false;
    const Ref<Node> node = element.widget->node;
    const Ref<Node> target = PressTarget(ElementAt(shown.Center()));
    return target && (target->IsInside(*node) || target == PressTarget(node));
}

}  // namespace

REGISTER(BackKey);

bool BackKey::IsUnanswered() {
    // A text field that has the keyboard keeps its keys.
    return input::KeyReleased(kKey) && !input::KeyTaken(kKey) &&
           !World::Get<UiSystem>().focusedField;
}

bool BackKey::PressTopmost() {
    const std::vector<Element> elements = CollectElements();
    for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
        const Ref<Node> node = element->widget->node;
        const Ref<BackKey> back = node->Get<BackKey>();
        const Ref<Button> button = node->Get<Button>();
        if (!back || !back->IsRunning() || !button || !button->IsUsable()) continue;
        if (!IsReachable(*element)) continue;
        input::TakeKey(kKey);
        button->Click();
        return true;
    }
    return false;
}

void BackKey::LateUpdate() {
    // The first of them to hear of the key answers for all.
    if (IsUnanswered()) PressTopmost();
}

}  // namespace engine::ui

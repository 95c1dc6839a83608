/*
 * Takes a snapshot of the texts that can be read and the controls that can be pressed. `Take`
 * collects the elements once and gathers the texts first, because the controls then look up their
 * captions among them. A control is listed only if a probe finds a point where a press would land
 * on it.
 */
#include "engine/ui/survey.h"

#include "engine/core/text.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/runtime/elements.h"
#include "engine/ui/runtime/pointer_router.h"
#include "engine/ui/text/text_layout.h"

namespace engine::ui {
namespace {

constexpr float kFaintest = 0.05f;
/// Where a control is probed on each axis, the middle first.
constexpr float kProbes[] = {0.5f, 0.25f, 0.75f, 0.05f, 0.95f};

std::optional<Survey::Text> VisibleText(const Element& element) {
    const auto* label = dynamic_cast<const Label*>(element.graphic);
    if (!label || element.appearance.inWorld ||
        label->Alpha() * element.appearance.tint.a < kFaintest) {
        return std::nullopt;
    }
    const Box box = element.VisibleBox();
    std::string plain = text::Trim(label->PlainText());
    if (box.IsEmpty() || plain.empty()) return std::nullopt;
    return Survey::Text{label->node, std::move(plain), box, label->Layout().overflows};
}

std::optional<Vec2> PointThatReaches(std::span<const Element> elements, const Ref<Node>& target,
                                     const Box& box) {
    for (float y : kProbes) {
        for (float x : kProbes) {
            const Vec2 point = box.At({x, y});
            const Element* top = TopmostAt(elements, point);
            // Press targets are compared, not elements, so a label that lies on a button still
            // counts as the button.
            if (top && PressTarget(top->widget->node) == target) return point;
        }
    }
    return std::nullopt;
}

}  // namespace

Survey Survey::Take() {
    const std::vector<Element> elements = CollectElements();
    Survey survey;
    // Starts at the cover, or at the first element when there is none.
    for (const Element& element : std::span(elements).subspan(FindCover(elements).value_or(0))) {
        if (std::optional<Text> text = VisibleText(element))
            survey.texts.push_back(std::move(*text));
    }
    for (const Element& element : elements) {
        const Box box = element.VisibleBox();
        if (!element.TakesTouches() || box.IsEmpty()) continue;
        const Ref<Node> target = PressTarget(element.widget->node);
        // Several elements may lead to one target. The first with a reachable point stands for it;
        // one without adds nothing, so a later one still gets its turn.
        if (!target || std::ranges::count(survey.controls, target, &Pressable::node) > 0) continue;
        const Ref<Control> control = target->Get<Control>();
        // A target without a `Control` goes on to the probe.
        if (control && control->Enabled() && !control->IsUsable()) continue;
        const std::optional<Vec2> point = PointThatReaches(elements, target, box);
        if (!point) continue;

        const auto caption = std::ranges::find_if(
            survey.texts, [&](const Text& text) { return text.node->IsInside(*target); });
        survey.controls.push_back(
            {target, caption == survey.texts.end() ? "" : caption->text, box, *point});
    }
    return survey;
}

}  // namespace engine::ui

/*
 * Keeps a chosen index within a list of options and shows it in the caption. Open builds a
 * backdrop and a filled copy of the list on canvases of their own; a click on a choice or on the
 * backdrop runs Close, which destroys both.
 */
#include "engine/ui/dropdown.h"

#include "engine/ui/canvas.h"

namespace engine::ui {
namespace {

constexpr int kListOrder = 30000;
/// Larger than any canvas.
constexpr float kBackdropSize = 20000;

}  // namespace

REGISTER(Dropdown);

void Dropdown::SetOptions(std::vector<std::string> newOptions) {
    // The open choices hold indices into the old options, so they must go first.
    Close();
    options = std::move(newOptions);
    SetValueSilently(value);
}

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueSilently(index);
    if (value != before) onValueChanged.Raise(value);
}

void Dropdown::SetValueSilently(int index) {
    // The outer max settles an empty list: the upper limit is then -1, and the value becomes 0.
    // With 3 options, index 5 becomes 2.
    value = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
    caption->SetText(options.empty() ? "" : options[value]);
}

void Dropdown::OnPointerClick(const Pointer&) {
    if (IsOpen()) {
        Close();
    } else if (IsUsable()) {
        Open();
    }
}

void Dropdown::Open() {
    if (IsOpen()) return;
    AddBackdrop(kListOrder - 1);
    openList = Instantiate(list, list->Parent());
    openList->Add<Canvas>()->sortOrder = kListOrder;

    const Ref<Button> pattern = openList->GetInChildren<Button>(Inactive::Include);
    // The copy's own button only marks where choices belong; they are cloned from `item`.
    pattern->SetActive(false);
    for (int index = 0; index < static_cast<int>(options.size()); ++index) {
        const Ref<Button> choice = Instantiate(item, pattern->node->Parent());
        choice->node->name = options[index];
        choice->node->GetInChildren<Label>(Inactive::Include)->SetText(options[index]);
        choice->onClick.Add(this, [this, index] {
            // Closed first, so that a listener to the change already finds IsOpen false.
            Close();
            SetValue(index);
        });
        choice->SetActive(true);
    }
    openList->SetActive(true);
}

void Dropdown::AddBackdrop(int order) {
    backdrop = Node::Create("Backdrop", node);
    Rect::Of(backdrop)->SetSize(Vec2(kBackdropSize));
    backdrop->Add<Canvas>()->sortOrder = order;
    backdrop->Add<Button>()->onClick.Add(this, &Dropdown::Close);
}

void Dropdown::Close() {
    Destroy(std::exchange(openList, nullptr));
    Destroy(std::exchange(backdrop, nullptr));
}

}  // namespace engine::ui

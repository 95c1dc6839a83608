#include "game/bowling_fielding/bowling/bowling_option_selector.h"

#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/bowling_fielding/bowling/bowling_side_controller.h"
#include "game/bowling_fielding/field_setting/fielding_profile_selector.h"

namespace game {

REGISTER(BowlingOptionSelector);

void BowlingOptionSelector::Reset() {
    callback = nullptr;
    for (const Ref<Node>& button : content->Children()) Destroy(button);
}

void BowlingOptionSelector::AddOptions(const std::vector<Option>& options) {
    for (const Option option : options) {
        const Ref<Node> button = Instantiate(buttonTemplate, content);
        button->SetActive(true);
        button->GetInChildren<ui::Label>(Inactive::Include)
            ->SetText(text::Split(enums::Name(option), "_").back());
        button->Get<ui::Button>()->onClick.Add(this, [this, option] {
            if (callback) callback(option);
        });
    }
}

void BowlingOptionSelector::Update() {
    if (!input::PointerPressed()) return;
    const Vec2 pointer = input::PointerPosition();
    fieldingProfileSelector->CheckFieldingProfileSelectorClicked(pointer);
    for (const auto& side : sides) side->CheckBowlingDirectionSelection(pointer);
}

}  // namespace game

/*
 * Builds a row of variation buttons and passes the chosen variation to a single callback. A round
 * runs Reset, AddOptions, RegisterCallback and then showing the row; Reset must come first because
 * it clears both the buttons and the callback. While the row is shown, Update also hands each
 * press to the field selector and both side markers.
 */
#include "game/bowling_fielding/bowling/bowling_option_selector.h"

#include "engine/input/input.h"
#include "engine/ui/key_finger.h"
#include "game/bowling_fielding/bowling/bowling_option.h"
#include "game/bowling_fielding/bowling/bowling_side_controller.h"
#include "game/bowling_fielding/field_setting/fielding_profile_selector.h"

namespace game {

REGISTER(BowlingOptionSelector);

void BowlingOptionSelector::Reset() {
    callback = nullptr;
    for (const Ref<BowlingOption>& option : bowlingOptions) {
        if (!option) continue;
        // Out of the row at once: the node itself goes only at the end of the frame.
        option->node->SetActive(false);
        Destroy(option->node);
    }
    bowlingOptions.clear();
}

void BowlingOptionSelector::AddOptions(const std::vector<Option>& options) {
    for (const Option option : options) AddOption(option);
}

void BowlingOptionSelector::AddOption(Option option) {
    const Ref<Node> button = Instantiate(bowlingOptionPrefab, optionsHolder);
    const Ref<BowlingOption> made = button->Get<BowlingOption>();
    Asset<Sprite> icon;
    // The first matching row wins; without one the icon stays empty.
    for (const BOIcons& row : icons) {
        if (row.option != option) continue;
        icon = row.icon;
        break;
    }
    made->SetOption(option, icon);
    made->SetSelector(this);
    // Taken before the push, so it is this button's own place: the first gets Alpha1 and PadX, the
    // sixth Alpha6 and PadL2, and a seventh no key.
    const size_t index = bowlingOptions.size();
    if (const Ref<ui::KeyFinger> key = button->GetInChildren<ui::KeyFinger>(Inactive::Include);
        key && index < kPadButtons.size()) {
        key->key = "Alpha" + std::to_string(index + 1);
        key->padButton = kPadButtons[index];
    }
    // Shown only now that its option, selector and key are set.
    button->SetActive(true);
    bowlingOptions.push_back(made);
}

void BowlingOptionSelector::ShowBowlingOptionSelector(bool value) {
    show = value;
    holder->SetActive(value);
    if (bowlingSideHolder) bowlingSideHolder->SetActive(value);
}

void BowlingOptionSelector::OptionSelected(Option option) {
    if (callback) callback(option);
}

void BowlingOptionSelector::Update() {
    if (!show || !input::PointerPressed()) return;
    const Vec2 pointer = input::PointerPosition();
    fieldingProfileSelector->CheckFieldingProfileSelectorClicked(pointer);
    leftBowlingSide->CheckBowlingDirectionSelection(pointer);
    rightBowlingSide->CheckBowlingDirectionSelection(pointer);
}

}  // namespace game

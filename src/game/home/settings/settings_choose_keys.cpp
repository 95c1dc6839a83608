/*
 * Lets the player rebind batting keys, one slot at a time. Choosing a slot arms it, and Update
 * then offers it each bindable key pressed. A free key is stored, shown and disarms the slot; a
 * taken one is refused with a short shake and leaves the slot armed.
 */
#include "game/home/settings/settings_choose_keys.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "game/foundation/util/find.h"
#include "game/home/motion/staging.h"
#include "game/home/navigation/tab_button.h"
#include "platform/storage/prefs.h"

namespace game {

namespace {

constexpr float kShakeSeconds = 0.25f;
constexpr int kShakeWidth = 30;

/// These have their own uses, as do the gamepad's buttons.
constexpr std::string_view kReservedKeys[] = {"Escape",     "Tab",       "LeftArrow",
                                              "RightArrow", "DownArrow", "UpArrow"};

bool CanBeBound(std::string_view key) {
    return !Holds(kReservedKeys, key) && !key.starts_with("Pad");
}

}  // namespace

REGISTER(SettingsChooseKeys);

std::string SettingsChooseKeys::Slot::StoredKey() const {
    return platform::Prefs::GetString(setting, defaultKey);
}

// Writes only missing settings, so keys the player has chosen survive repeated calls.
void SettingsChooseKeys::CheckDefaultBattingControl() const {
    for (const Slot& slot : slots) {
        if (!platform::Prefs::HasKey(slot.setting))
            platform::Prefs::SetString(slot.setting, slot.defaultKey);
    }
}

void SettingsChooseKeys::OnEnable() {
    Arm(std::nullopt);
    for (const Slot& slot : slots) slot.keyText->SetText(ReturnToEnter(slot.StoredKey()));
}

void SettingsChooseKeys::ChooseFor(int slot) {
    Arm(slot);
}

void SettingsChooseKeys::Arm(std::optional<int> slot) {
    armedSlot = slot;
    // With no slot armed, the empty optional equals no index, so every button is deselected.
    for (int i = 0; i < std::ssize(slots); ++i) slots[i].button->SetSelected(i == slot);
}

void SettingsChooseKeys::Update() {
    for (const std::string& key : input::PressedKeys()) {
        // Tested for each key, because an accepted key disarms the slot: of two free keys pressed
        // in one frame, the first is taken.
        if (armedSlot && CanBeBound(key)) Offer(key);
    }
}

void SettingsChooseKeys::Offer(const std::string& key) {
    const Slot& slot = slots.at(*armedSlot);
    // The armed slot is counted too, so pressing the key it already has is refused like any other
    // taken key.
    if (std::ranges::count(slots, key, &Slot::StoredKey) > 0) {
        // A task, so that the label returns to its place even if the page is closed meanwhile.
        if (!refusal.IsRunning()) refusal = StartTask(alreadySelectedKeysFunc(slot, key));
        return;
    }
    platform::Prefs::SetString(slot.setting, key);
    slot.keyText->SetText(ReturnToEnter(key));
    Arm(std::nullopt);
}

// Takes its arguments by value, since it runs on after Offer has returned. Offer starts one at a
// time; a second would read a shaken position as its resting place.
Routine SettingsChooseKeys::alreadySelectedKeysFunc(Slot slot, std::string wrongKey) {
    slot.keyText->SetText(ReturnToEnter(wrongKey));
    const Ref<ui::Rect> rect = ui::Rect::Of(slot.keyText);
    const float rest = rect->AnchoredPosition().x;
    for (float elapsed = 0; elapsed < kShakeSeconds; elapsed += Time::Delta()) {
        // Each offset is measured from the resting place, so the shakes do not add up.
        staging::SetX(rect, rest + Random().Range(0, kShakeWidth));
        co_await NextFrame();
    }
    staging::SetX(rect, rest);
    // Reads the setting again, so a key accepted during the shake is the one shown.
    slot.keyText->SetText(ReturnToEnter(slot.StoredKey()));
}

}  // namespace game

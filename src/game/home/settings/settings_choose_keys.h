#pragma once

#include <optional>
#include <string>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine::ui {
class Label;
}  // namespace engine::ui

namespace game {

class TabButton;

/// The page on which the five batting keys are chosen: press a slot, and then the key.
class SettingsChooseKeys : public Behaviour {
public:
    struct Slot {
        /// The stored setting, which the match's controls read, and its key at first.
        std::string setting, defaultKey;
        Ref<TabButton> button;
        Ref<ui::Label> keyText;

        std::string StoredKey() const;

        REFLECT(Slot, setting, defaultKey, button, keyText);
    };

    /// The next free key goes to that slot.
    void ChooseFor(int slot);
    /// Stores the default of each slot that has no key yet.
    void CheckDefaultBattingControl() const;

    static std::string ReturnToEnter(const std::string& key) {
        return key == "Return" ? "Enter" : key;
    }

private:
    void OnEnable() override;
    void Update() override;
    void Offer(const std::string& key);
    void Arm(std::optional<int> slot);
    Routine alreadySelectedKeysFunc(Slot slot, std::string wrongKey);

    std::vector<Slot> slots;

    std::optional<int> armedSlot;
    RoutineHandle refusal;

    REFLECT(SettingsChooseKeys, slots, ChooseFor);
};

}  // namespace game

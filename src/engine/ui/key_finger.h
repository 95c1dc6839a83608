#pragma once

#include "engine/ui/label.h"

namespace engine::ui {

/// Lets a key or a gamepad stand in for a finger on this rectangle. The touch is hit-tested like
/// any other, so it does nothing while the control is covered.
class KeyFinger final : public Widget {
public:
    /// What is printed on a key: "Return" reads "Enter", "RightShift" "R Shift".
    static std::string Caption(std::string key);
    /// The key that a stored setting names, or `fallback` where it names none.
    static std::string BoundKey(const std::string& setting, const std::string& fallback);

    /// Key names as in input.h.
    std::string key, padButton;
    /// The stored setting that may name another key.
    std::string setting;
    /// Where the finger lands, as in `Box::At`.
    Vec2 at{0.5f};
    /// Instead of a key, the arrows and the left stick move the finger out from the middle.
    bool steers = false;
    /// Shown, unless there is a touch screen, with the name of the key, or of the pad's button
    /// while a gamepad is in use.
    OptionalRef<Node> hint;

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override { Lift(); }

    /// Where the keys put the finger now, as in `Box::At`.
    std::optional<Vec2> WantedPoint() const;
    void ShowHint();
    void Lift();

    std::string boundKey;
    std::optional<int> finger;
    bool showsPad = false;

    REFLECT(KeyFinger, key, padButton, setting, at, steers, hint);
};

}  // namespace engine::ui

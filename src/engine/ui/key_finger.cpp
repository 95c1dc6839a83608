/*
 * Lets keys and a gamepad work a control by playing a finger on it. Each Update asks WantedPoint
 * where the finger should be and compares that with `finger`, the id held while it is down, to
 * send Down, Move or Up to the same pointers that the UI system keeps. Points are fractions of the
 * control's box until they are sent.
 */
#include "engine/ui/key_finger.h"

#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/ui/runtime/ui_system.h"

namespace engine::ui {
namespace {

const std::pair<std::string_view, Vec2> kSteeringKeys[] = {
    {"LeftArrow", {-1, 0}},
    {"RightArrow", {1, 0}},
    {"UpArrow", {0, 1}},
    {"DownArrow", {0, -1}},
};

/// From a key's name to what is printed on it.
constexpr std::pair<std::string_view, std::string_view> kCaptions[] = {
    {"Return", "Enter"}, {"LeftArrow", "←"},  {"RightArrow", "→"}, {"UpArrow", "↑"},
    {"DownArrow", "↓"},  {"Control", "Ctrl"}, {"Left", "L "},      {"Right", "R "},
    {"Alpha", ""},       {"Keypad", "Num "},  {"Pad", ""},
};

Vec2 Steering() {
    Vec2 tilt;
    for (const auto& [key, way] : kSteeringKeys) {
        if (input::KeyHeld(key)) tilt += way;
    }
    // Keys come before the stick, and opposite keys cancel out. Left and up together give about
    // (-0.71, 0.71), no longer than one key alone.
    return tilt == Vec2() ? input::PadStick(input::Stick::Left) : math::Normalized(tilt);
}

}  // namespace

REGISTER(KeyFinger);

std::string KeyFinger::Caption(std::string key) {
    // The table's order matters: "LeftArrow" becomes an arrow before "Left" is looked for, while
    // "LeftControl" turns into "LeftCtrl" and then "L Ctrl".
    for (const auto& [name, caption] : kCaptions) key = text::Replace(key, name, caption);
    return key;
}

std::string KeyFinger::BoundKey(const std::string& setting, const std::string& fallback) {
    const input::Host& host = World::Get<input::InputSystem>().host;
    return host.storedKey && !setting.empty() ? host.storedKey(setting, fallback) : fallback;
}

void KeyFinger::OnEnable() {
    boundKey = BoundKey(setting, key);
    ShowHint();
}

void KeyFinger::ShowHint() {
    // Noted even without a hint, or Update would see a change of device on every call.
    showsPad = World::Get<input::InputSystem>().Current().usesPad;
    if (!hint) return;
    hint->SetActive(!World::Get<input::InputSystem>().host.hasTouchScreen);
    if (const Ref<Label> label = hint->GetInChildren<Label>(Inactive::Include)) {
        const char* steering = showsPad ? "L stick" : "← ↑ ↓ →";
        label->SetText(steers ? steering
                              : Caption(showsPad && !padButton.empty() ? padButton : boundKey));
    }
}

std::optional<Vec2> KeyFinger::WantedPoint() const {
    // While a text field has focus its keys are for typing; a finger that is already down gets
    // lifted.
    if (World::Get<UiSystem>().focusedField) return std::nullopt;
    if (steers) {
        const Vec2 tilt = Steering();
        // Half the tilt, as the box is 1 across: from the middle, full right reaches (1, 0.5), its
        // edge.
        return tilt == Vec2() ? std::nullopt : std::optional(at + tilt * 0.5f);
    }
    // A key that was already held when the control appeared does not press it.
    const auto isDown = finger ? input::KeyHeld : input::KeyPressed;
    return isDown(boundKey) || isDown(padButton) ? std::optional(at) : std::nullopt;
}

void KeyFinger::Update() {
    if (showsPad != World::Get<input::InputSystem>().Current().usesPad) ShowHint();
    const std::optional<Vec2> wanted = WantedPoint();
    if (!wanted && !finger) return;
    UiSystem& system = World::Get<UiSystem>();
    const auto onScreen = [this](Vec2 point) {
        return Vec2(node->TransformPoint(Vec3(GetRect()->LocalBox().At(point), 0)));
    };

    // `finger` is emptied before Up runs, so a call to Lift from within it finds nothing to raise
    // again.
    if (!wanted) return system.pointers.Up(*std::exchange(finger, std::nullopt), onScreen(at));
    if (!finger) {
        const Ref<Node> target = PressTarget(ElementAt(onScreen(at)));
        // The press must land on this control or on the target it would press itself; if something
        // else lies on top, the key does nothing.
        if (!target || !(target->IsInside(*node) || target == PressTarget(node))) return;
        finger = system.NewStandInId();
        // Its key is answered: what answers a key only where nothing else has leaves it alone.
        if (!steers) {
            input::TakeKey(boundKey);
            if (!padButton.empty()) input::TakeKey(padButton);
        }
        // The key may have gone down between frames; the finger lands when it did.
        const double downTime =
            steers ? Time::RealNow()
                   : std::min(input::KeyDownTime(boundKey), input::KeyDownTime(padButton));
        system.pointers.Down(*finger, onScreen(at), downTime);
    }
    // Steering goes down at `at` and moves in the same update, so the drag starts from there. The
    // id is tested again in case Down led to a Lift.
    if (steers && finger) system.pointers.Move(*finger, onScreen(*wanted));
}

void KeyFinger::Lift() {
    if (finger)
        World::Get<UiSystem>().pointers.Up(*std::exchange(finger, std::nullopt), std::nullopt);
}

}  // namespace engine::ui

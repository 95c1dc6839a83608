/*
 * Translates SDL events into pointers, named keys, text, wheel turns and stick tilts for the
 * InputSystem. Feed handles mouse, keyboard and text itself and passes fingers to FeedFinger and
 * what is left to FeedGamepad, which sends axes on to FeedAxis. Between events the feed remembers
 * which finger has which pointer id, which pads are open and where each axis last stood. Pad
 * buttons and triggers end up as named keys, like those of the keyboard.
 */
#include "platform/window/event_feed.h"

#include <SDL.h>

#include "engine/core/text.h"
#include "engine/input/input_system.h"
#include "engine/render/screen.h"

namespace platform {
namespace {

using engine::Screen;
using engine::Vec2;
using engine::input::InputSystem;
using engine::input::kMouse;

constexpr int64_t kNoFinger = -1;
constexpr float kStickDeadZone = 0.2f, kTriggerPull = 0.5f;
// Out of 0xFFFF, so about five eighths of full strength.
constexpr Uint16 kRumbleStrength = 0xA000;

InputSystem& Input() {
    return engine::World::Get<InputSystem>();
}

std::string KeyName(SDL_Keycode key) {
    // Keys whose SDL name is not the one used here. The keypad's Enter counts as Return, and the
    // system's back key as Escape.
    static const std::map<SDL_Keycode, std::string> kRenamed{
        {SDLK_LEFT, "LeftArrow"},  {SDLK_RIGHT, "RightArrow"},  {SDLK_UP, "UpArrow"},
        {SDLK_DOWN, "DownArrow"},  {SDLK_LCTRL, "LeftControl"}, {SDLK_RCTRL, "RightControl"},
        {SDLK_KP_ENTER, "Return"}, {SDLK_AC_BACK, "Escape"}};
    if (const auto found = kRenamed.find(key); found != kRenamed.end()) return found->second;
    // "Left Shift" becomes "LeftShift", and the digit "1" becomes "Alpha1". The keypad's digits
    // have other key codes and get no "Alpha".
    const std::string name = engine::text::Replace(SDL_GetKeyName(key), " ", "");
    return key >= SDLK_0 && key <= SDLK_9 ? "Alpha" + name : name;
}

/// Empty for a button that the game has no name for.
std::string ButtonName(int button) {
    static const std::map<int, std::string> kNames{{SDL_CONTROLLER_BUTTON_A, "PadA"},
                                                   {SDL_CONTROLLER_BUTTON_B, "PadB"},
                                                   {SDL_CONTROLLER_BUTTON_X, "PadX"},
                                                   {SDL_CONTROLLER_BUTTON_Y, "PadY"},
                                                   {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "PadL1"},
                                                   {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "PadR1"},
                                                   {SDL_CONTROLLER_BUTTON_START, "PadStart"},
                                                   {SDL_CONTROLLER_BUTTON_BACK, "PadBack"},
                                                   {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "PadLeft"},
                                                   {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "PadRight"},
                                                   {SDL_CONTROLLER_BUTTON_DPAD_UP, "PadUp"},
                                                   {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "PadDown"}};
    const auto found = kNames.find(button);
    return found == kNames.end() ? "" : found->second;
}

void SetKey(const std::string& name, bool down) {
    if (!name.empty()) down ? Input().KeyDown(name) : Input().KeyUp(name);
}

}  // namespace

// Erasing a handle closes its pad. The axes are one set for all pads together, so the pad that
// moved an axis last decides its value.
struct EventFeed::Gamepads {
    using Handle = std::unique_ptr<SDL_GameController, void (*)(SDL_GameController*)>;

    std::vector<Handle> open;
    std::array<float, SDL_CONTROLLER_AXIS_MAX> axes{};
};

EventFeed::EventFeed() : gamepads(std::make_unique<Gamepads>()) {}
EventFeed::~EventFeed() = default;

void EventFeed::Feed(const SDL_Event& event, float pixelsPerPoint) {
    const auto at = [&](int x, int y) {
        // SDL counts y from the top and the engine from the bottom. At 2 pixels per point on a
        // screen 1440 high, the point (100, 50) becomes (200, 1340).
        return Vec2(x * pixelsPerPoint, Screen::Height() - y * pixelsPerPoint);
    };
    switch (event.type) {
        case SDL_MOUSEMOTION:
            Input().PointerMove(kMouse, at(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) break;
            const Vec2 place = at(event.button.x, event.button.y);
            event.button.state == SDL_PRESSED ? Input().PointerDown(kMouse, place)
                                              : Input().PointerUp(kMouse, place);
            break;
        }
        case SDL_MOUSEWHEEL: Input().TurnWheel({event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: SetKey(KeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN); break;
        case SDL_TEXTINPUT: Input().Type(event.text.text); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: FeedFinger(event); break;
        default: FeedGamepad(event);
    }
}

void EventFeed::FeedFinger(const SDL_Event& event) {
    // Trackpads report fingers too, but theirs are not places on the screen.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const bool lands = event.type == SDL_FINGERDOWN;
    // A finger that lands takes the first free slot, and the slot's index is its pointer id until
    // it lifts. Slots are freed but never erased, so the others keep their ids: with two fingers
    // down as 0 and 1, lifting the first and landing a third gives the third 0, while the second
    // stays 1.
    if (lands && std::ranges::count(fingers, kNoFinger) == 0) fingers.push_back(kNoFinger);
    const auto finger = std::ranges::find(fingers, lands ? kNoFinger : event.tfinger.fingerId);
    // A move or a lift of a finger that was never seen to land is ignored.
    if (finger == fingers.end()) return;

    const int id = static_cast<int>(finger - fingers.begin());
    // Fingers come as fractions of the window: (0.25, 0.25) on a screen of 800 by 600 is (200,
    // 450).
    const Vec2 place = Vec2(event.tfinger.x, 1 - event.tfinger.y) * Screen::Size();
    if (lands) {
        *finger = event.tfinger.fingerId;
        Input().PointerDown(id, place);
    } else if (event.type == SDL_FINGERUP) {
        *finger = kNoFinger;
        Input().PointerUp(id, place);
    } else {
        Input().PointerMove(id, place);
    }
}

void EventFeed::FeedGamepad(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // Here `which` is a device index, but in the removal event it is an instance id. The
            // removal below therefore doesn't compare it and asks each pad whether it is still
            // attached.
            if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
                gamepads->open.emplace_back(pad, SDL_GameControllerClose);
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            std::erase_if(gamepads->open, [](const auto& pad) {
                return !SDL_GameControllerGetAttached(pad.get());
            });
            // Puts the axes back to rest, so that no tilt of the lost pad lasts. This also
            // releases a trigger that was pulled.
            for (int axis = 0; axis < SDL_CONTROLLER_AXIS_MAX; ++axis) FeedAxis(axis, 0);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            SetKey(ButtonName(event.cbutton.button), event.cbutton.state == SDL_PRESSED);
            break;
        case SDL_CONTROLLERAXISMOTION:
            // The lowest value, -32768, gives slightly less than -1; FeedAxis clamps the sticks
            // for that.
            FeedAxis(event.caxis.axis, float(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX);
            break;
    }
}

void EventFeed::FeedAxis(int axis, float tilt) {
    const float before = std::exchange(gamepads->axes.at(axis), tilt);
    if (axis >= SDL_CONTROLLER_AXIS_TRIGGERLEFT) {
        const bool pulled = tilt > kTriggerPull;
        // Only crossing the threshold counts: from 0.4 to 0.6 presses the key, and from 0.6 to 0.9
        // does nothing.
        if (pulled == (before > kTriggerPull)) return;
        SetKey(axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ? "PadL2" : "PadR2", pulled);
        return;
    }
    // Axes 0 and 1 are the left stick's, 2 and 3 the right one's. Axis 3 gives stick 1, read from
    // axes 2 and 3 with y turned to point up.
    const int stick = axis / 2;
    const Vec2 both(gamepads->axes[stick * 2], -gamepads->axes[stick * 2 + 1]);
    // The dead zone is measured on both axes together: a tilt of (0.15, 0.15) is about 0.21 long
    // and counts, while (0.19, 0) reads as centred.
    Input().TiltStick(static_cast<engine::input::Stick>(stick),
                      glm::length(both) < kStickDeadZone ? Vec2(0) : glm::clamp(both, -1.0f, 1.0f));
}

void EventFeed::Rumble(int milliseconds) {
    // No record is kept of which pad is in use, so all the open ones shake.
    for (const Gamepads::Handle& pad : gamepads->open) {
        SDL_GameControllerRumble(pad.get(), kRumbleStrength, kRumbleStrength, milliseconds);
    }
}

}  // namespace platform

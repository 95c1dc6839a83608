#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/device_facts.h"
#include "platform/device/location_service.h"

namespace platform {

/// What the game asks of the phone, done in the nearest honest way on a desktop.
/// The game's device is Services::GetDevice().
class Device {
public:
    /// What only a window can do. Whoever opens one fills these in; any may stay empty.
    struct WindowHooks {
        /// Whether the system's clipboard took the text.
        std::function<bool(const std::string& text)> setClipboard;
        std::function<void(int milliseconds)> rumble;
        std::function<void(bool awake)> keepScreenAwake;
    };

    /// With `recordInsteadOfOpen`, addresses only go to OpenedUrls.
    explicit Device(bool recordInsteadOfOpen);

    DeviceFacts facts;
    WindowHooks window;
    std::unique_ptr<LocationService> location = std::make_unique<LocationService>();

    /// Whether any network interface is up. Loopback counts, since the server may be embedded.
    bool IsNetworkReachable() const;

    /// For tests: while set, the network reports as unreachable.
    void SetNetworkCut(bool cut) { networkCut = cut; }
    /// For tests: while set, no browser opens any address, as on a machine without one.
    void SetBrowserMissing(bool missing) { browserMissing = missing; }

    /// Hands an http, https or mailto address to the system's browser or mail program, and
    /// refuses any other. This is also the web view and the video player.
    bool OpenUrl(std::string_view url);

    /// Every address that OpenUrl accepted.
    const std::vector<std::string>& OpenedUrls() const { return openedUrls; }

    /// Whether the text reached the clipboard: the system's with a window, else the game's own.
    bool CopyToClipboard(std::string text);

    /// The text that the game copied last.
    const std::string& LastCopied() const { return lastCopied; }

    /// A desktop has no share sheet: the text and the address go to the clipboard. Whether they
    /// got there.
    bool Share(std::string_view text, std::string_view url);

    /// Shakes the gamepad, if there is one.
    void Vibrate(int milliseconds);

    void KeepScreenAwake(bool awake);

private:
    bool recordInsteadOfOpen;
    bool networkCut = false, browserMissing = false;
    std::vector<std::string> openedUrls;
    std::string lastCopied;
};

}  // namespace platform

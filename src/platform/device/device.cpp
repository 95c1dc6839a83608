/*
 * Carries out the game's requests to the device through the desktop's opener, the network
 * interfaces and the hooks of a window. OpenUrl filters an address, records it and then starts a
 * separate process, unless recording is all that was asked for. Share builds on CopyToClipboard,
 * which keeps its own copy of the text. A hook that is not set turns its request into a no-op, or
 * for the clipboard into a success.
 */
#include "platform/device/device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace platform {
namespace {

constexpr std::string_view kOpenSchemes[] = {"http://", "https://", "mailto:"};

bool MayOpen(std::string_view url) {
    const std::string lower = engine::text::Lower(url);
    return std::ranges::any_of(kOpenSchemes,
                               [&](auto scheme) { return lower.starts_with(scheme); }) &&
           std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
}

/// The address is one argument of the opener; no shell ever sees it.
bool Launch(std::string url) {
    char opener[] = "xdg-open";
    char* arguments[] = {opener, url.data(), nullptr};
    pid_t child = 0;
    // The error is the return value; errno is not used. Success means that the opener started, not
    // that a page was shown.
    if (const int error = posix_spawnp(&child, opener, nullptr, nullptr, arguments, environ)) {
        engine::log::Warning("Cannot start {}: {}", opener, std::strerror(error));
        return false;
    }
    // The opener may last as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace

Device::Device(bool recordInsteadOfOpen)
    : facts(DeviceFacts::Gather()), recordInsteadOfOpen(recordInsteadOfOpen) {}

bool Device::IsNetworkReachable() const {
    if (networkCut) return false;
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return true;  // Not allowed to know: let the request try.
    bool anyUp = false;
    for (const ifaddrs* at = interfaces; at; at = at->ifa_next) anyUp |= at->ifa_flags & IFF_UP;
    freeifaddrs(interfaces);
    return anyUp;
}

bool Device::OpenUrl(std::string_view url) {
    if (!MayOpen(url)) {
        engine::log::Warning("Refused to open an address that is not http, https or mailto");
        return false;
    }
    if (browserMissing) return false;
    // Recorded before the launch, so an address stays in the list even if the opener fails to
    // start.
    openedUrls.push_back(engine::text::Replace(url, " ", "%20"));
    return recordInsteadOfOpen || Launch(openedUrls.back());
}

bool Device::CopyToClipboard(std::string text) {
    // Kept even when the system's clipboard then refuses the text.
    lastCopied = std::move(text);
    return !window.setClipboard || window.setClipboard(lastCopied);
}

bool Device::Share(std::string_view text, std::string_view url) {
    // Trimming drops the joining blank when one part is empty: no text and the address "u" give
    // "u", not " u".
    return CopyToClipboard(engine::text::Trim(fmt::format("{} {}", text, url)));
}

void Device::Vibrate(int milliseconds) {
    if (window.rumble) window.rumble(milliseconds);
}

void Device::KeepScreenAwake(bool awake) {
    if (window.keepScreenAwake) window.keepScreenAwake(awake);
}

}  // namespace platform

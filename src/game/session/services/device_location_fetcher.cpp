/*
 * Gets one position for the stored settings. Initiate looks at the prompt count, then at the
 * permission, and a grant starts a routine that polls the location service until it leaves its
 * initialising state or the time is up. The count rises on a stored position or a refusal; a
 * timeout, a failure or a switched-off service leaves it alone, so the next Initiate tries again.
 */
#include "game/session/services/device_location_fetcher.h"

#include "engine/core/log.h"
#include "game/session/services/device_location_player_prefs_provider.h"
#include "platform/device/device.h"
#include "platform/services.h"

namespace game {
namespace {

using Permission = platform::LocationService::Permission;
using Status = platform::LocationService::Status;
using Stored = DeviceLocationPlayerPrefsProvider;

constexpr std::string_view kFineLocation = "android.permission.ACCESS_FINE_LOCATION";

platform::LocationService& Location() {
    return *platform::Services::GetDevice().location;
}

}  // namespace

REGISTER(DeviceLocationFetcher);

void DeviceLocationFetcher::Initiate() {
    if (Stored::MaxPromptReached()) return;
    // An earlier grant needs no dialogue and joins the path of a fresh one.
    if (Location().HasPermission(kFineLocation)) return OnPermissionAnswer(Permission::Granted);
    Location().RequestPermission(kFineLocation,
                                 WhileAlive(this, &DeviceLocationFetcher::OnPermissionAnswer));
}

void DeviceLocationFetcher::OnPermissionAnswer(Permission answer) {
    switch (answer) {
        case Permission::Granted: StartRoutine(PromptForDeviceLocation()); break;
        case Permission::Denied: Stored::IncreasePromptCount(); break;
        case Permission::DeniedForGood: Stored::MaximizePromptCount(); break;
    }
}

Routine DeviceLocationFetcher::PromptForDeviceLocation() {
    if (!Location().IsEnabledByUser()) co_return;
    Location().Start();
    // Each real second takes off 1: from 20, at most twenty waits pass and 0 is left, which the
    // test for less than 1 reports as a timeout.
    float remaining = _waitTimeForPropmtAccept;
    for (; Location().CurrentStatus() == Status::Initializing && remaining > 0; remaining -= 1) {
        co_await RealSeconds(1);
    }
    if (remaining < 1) {
        log::Info("The location service timed out");
    } else if (Location().CurrentStatus() == Status::Failed) {
        log::Info("The location service failed");
    } else {
        const auto [latitude, longitude] = Location().LastFix();
        Stored::StoreLatLon(latitude, longitude);
        Location().Stop();
        Stored::IncreasePromptCount();
    }
}

}  // namespace game

#pragma once

#include <string>
#include <string_view>

namespace game {

/// The device's position and the count of prompts for it, in the stored settings.
class DeviceLocationPlayerPrefsProvider {
public:
    static constexpr std::string_view MaximumPromptForDeviceLocationKey =
        "MaximumPromptForDeviceLocation";
    static constexpr std::string_view LatitudeKey = "Latitude";
    static constexpr std::string_view LongitudeKey = "Longitude";
    static constexpr int MaxPromptAllowed = 1;

    static bool MaxPromptReached();
    static void IncreasePromptCount();
    static void MaximizePromptCount();
    static void StoreLatLon(float latitude, float longitude);

    /// Degrees; empty if no position is stored.
    static std::string Latitude();
    static std::string Longitude();
};

}  // namespace game

/*
 * Keeps the prompt count and the position in the platform's stored settings, with the limit on
 * prompts applied when the count is read.
 */
#include "game/session/services/device_location_player_prefs_provider.h"

#include "engine/core/text.h"
#include "game/prelude.h"
#include "platform/storage/prefs.h"

namespace game {

using platform::Prefs;

bool DeviceLocationPlayerPrefsProvider::MaxPromptReached() {
    return Prefs::GetInt(MaximumPromptForDeviceLocationKey) >= MaxPromptAllowed;
}

void DeviceLocationPlayerPrefsProvider::IncreasePromptCount() {
    // The sum is not capped, so the count may pass the limit; MaxPromptReached therefore compares
    // with >= and not ==.
    Prefs::SetInt(MaximumPromptForDeviceLocationKey,
                  Prefs::GetInt(MaximumPromptForDeviceLocationKey) + 1);
}

void DeviceLocationPlayerPrefsProvider::MaximizePromptCount() {
    // Jumps to the limit, so one final refusal ends the prompts even if MaxPromptAllowed is
    // raised.
    Prefs::SetInt(MaximumPromptForDeviceLocationKey, MaxPromptAllowed);
}

void DeviceLocationPlayerPrefsProvider::StoreLatLon(float latitude, float longitude) {
    Prefs::SetString(LatitudeKey, text::Number(latitude));
    Prefs::SetString(LongitudeKey, text::Number(longitude));
}

std::string DeviceLocationPlayerPrefsProvider::Latitude() {
    return Prefs::GetString(LatitudeKey);
}

std::string DeviceLocationPlayerPrefsProvider::Longitude() {
    return Prefs::GetString(LongitudeKey);
}

}  // namespace game

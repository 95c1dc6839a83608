#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"
#include "platform/device/location_service.h"

namespace game {

/// Asks for the device's position once an installation, and stores it for the login to report.
class DeviceLocationFetcher : public Behaviour {
public:
    void Initiate();

private:
    void Start() override { Initiate(); }
    void OnPermissionAnswer(platform::LocationService::Permission answer);
    Routine PromptForDeviceLocation();

    /// Real seconds that the service gets to find a position.
    float _waitTimeForPropmtAccept = 20;

    REFLECT(DeviceLocationFetcher, _waitTimeForPropmtAccept);
};

}  // namespace game

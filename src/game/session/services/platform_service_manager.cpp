/*
 * Asks the platform on Start whether its services can be used and raises the answer as an event.
 * Subscribers join in Awake, ahead of that question, so that they don't miss it.
 */
#include "game/session/services/platform_service_manager.h"

#include "engine/core/log.h"
#include "engine/scene/objects.h"
#include "platform/device/app_services.h"
#include "platform/services.h"

namespace game {

REGISTER(PlatformServiceManager);

void PlatformServiceManager::Awake() {
    BecomePersistentInstance(Instance, this);
}

void PlatformServiceManager::CheckForDependencies() {
    platform::Services::App().CheckDependencies([](int status) {
        // Raised on failure too, so a listener that needs the services must test the status.
        OnCheckDendenciesComplete.Raise(status);
        if (status != platform::AppServices::kAvailable) {
            log::Error("The platform's services are not available: status {}", status);
        }
    });
}

}  // namespace game

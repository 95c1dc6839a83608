/*
 * Waits for PlatformServiceManager's dependency check and logs its status, good or bad; it starts
 * no service itself.
 */
#include "game/session/services/crash_report_initializer.h"

#include "engine/core/log.h"
#include "game/session/services/platform_service_manager.h"

namespace game {

REGISTER(CrashReportInitializer);

void CrashReportInitializer::Awake() {
    PlatformServiceManager::OnCheckDendenciesComplete.Add(
        this, [](int status) { log::Info("Crash reporting status: {}", status); });
}

}  // namespace game

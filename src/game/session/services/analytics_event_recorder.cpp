/*
 * Turns a JSON object of parameters into a typed list and hands it with the event's name to the
 * platform's app services.
 */
#include "game/session/services/analytics_event_recorder.h"

#include "engine/core/enums.h"
#include "platform/device/app_services.h"
#include "platform/services.h"

namespace game {

void AnalyticsEventRecorder::LogEvent(AnalyticsEvent eventName,
                                      const json::Object& eventParameters) {
    // Without platform services the event is dropped, not queued.
    if (!World::Find<platform::Services>()) return;
    std::vector<platform::AppServices::Parameter> parameters;
    for (const auto& [name, value] : eventParameters) {
        // Tested before IsNumber so that 3 goes out as the integer 3 and not as 3.0.
        if (value.IsInteger()) {
            parameters.emplace_back(name, value.AsLong());
        } else if (value.IsNumber()) {
            parameters.emplace_back(name, value.AsDouble());
        } else if (value.IsString()) {
            parameters.emplace_back(name, value.AsString());
        }
    }
    // The enumerator's own name is sent, so renaming one renames the event.
    platform::Services::App().LogEvent(enums::Name(eventName), parameters);
}

}  // namespace game

#pragma once

#include "engine/core/json.h"
#include "game/prelude.h"
#include "game/session/services/analytics_event.h"

namespace game {

class AnalyticsEventRecorder {
public:
    /// `LogEvent(AnalyticsEvent::login, {{"user_id", id}})`. Parameters that are neither numbers
    /// nor texts are left out. Never fails.
    static void LogEvent(AnalyticsEvent eventName, const json::Object& eventParameters = {});
};

}  // namespace game

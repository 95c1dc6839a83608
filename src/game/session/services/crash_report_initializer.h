#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Notes in the log when crash reporting is there; the platform collects the reports by itself.
class CrashReportInitializer : public Behaviour {
private:
    void Awake() override;

    REFLECT(CrashReportInitializer);
};

}  // namespace game

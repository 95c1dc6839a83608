#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"
#include "game/prelude.h"

namespace engine::ui {
class Label;
}  // namespace engine::ui

namespace game::countdown {

// The menus' countdowns, which follow the server's clock whatever the device's says.

DateTime ServerNow();

/// Writes the time left into the label once a second, and ends when none is left.
Routine Run(Ref<ui::Label> label, DateTime end);

/// "05h:03m:09s" within the day, "1d:05h:03m:09s" beyond it; a wait that began at less than an
/// hour has no hours.
std::string SpinText(int secondsLeft, int secondsAtStart);

}  // namespace game::countdown

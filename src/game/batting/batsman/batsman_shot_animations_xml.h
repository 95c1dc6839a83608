#pragma once

#include <string>

#include "engine/core/ordered_map.h"
#include "game/prelude.h"

namespace game {

/// By animator state: seconds from its start to the hit frame.
using ShotTimings = OrderedMap<std::string, float>;

/// The table "batting_animations".
class BatsmanShotAnimationsXML {
public:
    /// The built-in table. Empty, and logged, when it is missing or damaged or repeats a name.
    static ShotTimings LoadShotDetails();
    /// Into the data folder.
    static void SaveShotDetails(const ShotTimings& timings);
};

}  // namespace game

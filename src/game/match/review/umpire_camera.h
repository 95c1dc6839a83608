#pragma once

#include "engine/scene/behaviour.h"
#include "game/match/review/stumps_hit_camera.h"
#include "game/prelude.h"

namespace game {

/// The same kind of camera, for the umpire's signals.
class UmpireCamera : public StumpsHitCamera {
    REFLECT_DERIVED(UmpireCamera, StumpsHitCamera);
};

}  // namespace game

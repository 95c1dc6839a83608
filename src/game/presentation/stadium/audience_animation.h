#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Records whether the match wants a lively crowd. The grounds' crowds follow the boards instead.
class AudienceAnimation : public Behaviour {
public:
    bool enable = false;

    REFLECT(AudienceAnimation, enable);
};

}  // namespace game

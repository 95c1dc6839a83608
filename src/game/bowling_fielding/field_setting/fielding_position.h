#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

enum class FieldPosition { Infield, Outfield, Slip, Closefield, Bowler, Keeper };

/// One location of a `FieldingProfile`.
class FieldingPosition : public Behaviour {
public:
    using FieldPosition = game::FieldPosition;

    FieldPosition fieldPos{};
    /// As a right-hander sees it; the profile works it out.
    float angle = 0;

    REFLECT(FieldingPosition, fieldPos);
};

}  // namespace game

#pragma once

#include "engine/scene/behaviour.h"
#include "game/bowling_fielding/bowling/bowling_enums.h"
#include "game/prelude.h"

namespace game {

/// A point where a ball may land. The name of a spinner's target says which side it belongs on.
class PitchTarget : public Behaviour {
public:
    std::vector<BowlingDirection> directions;

    Vec3 Pitch() const { return node->Position(); }
    void SetPitch(Vec3 point) { node->SetPosition(point); }
    BowlingDirection GetRandomDirection() const { return Random().Pick(directions); }
    /// The point for one delivery, on its named side for spin. The target itself never moves.
    Vec3 PitchFor(BowlingType type, bool mirrored) const;

    REFLECT(PitchTarget, directions);
};

}  // namespace game

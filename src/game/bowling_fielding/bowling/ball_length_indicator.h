#pragma once

#include "engine/scene/behaviour.h"
#include "game/bowling_fielding/bowling/bowling_enums.h"
#include "game/prelude.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// Tells the length of a pitch point, and owns the bands that show the lengths on the pitch.
class BallLengthIndicator : public Behaviour {
public:
    using BallLength = game::BallLength;

    /// Squared distances from the crease.
    static constexpr float YORKER_RANGE = 113, FULL_RANGE = 920, GOOD_RANGE = 2000,
                           SHORT_RANGE = 3000, VERY_SHORT_RANGE = 6000;

    /// As the keeper's table writes it, such as "VERY_SHORT".
    static std::string_view Text(BallLength length);

    /// A spinner's yorkers and bouncers count as good lengths.
    BallLength GetBallLength(Vec3 pitch, bool isSpinBowling) const;
    Vec3 GroundLocation(Vec3 point) const { return {point.x, node->Position().y, point.z}; }
    /// True fades the bands out.
    void Fade(bool fade);

private:
    void Start() override { Fade(true); }
    Routine FadeTo(float alpha);

    /// Faces the bowler.
    Ref<Node> batsmanCrease;
    std::vector<Ref<SpriteRenderer>> pitchMeasurementRenderers;
    float markingsAlpha = 0;
    RoutineHandle fadeCoroutine;

    REFLECT(BallLengthIndicator, batsmanCrease, pitchMeasurementRenderers);
};

}  // namespace game

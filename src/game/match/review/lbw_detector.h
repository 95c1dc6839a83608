#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
class LineRenderer;
}  // namespace engine

namespace game {

class Ball;

/// The geometry of leg before wicket at one set of stumps. Its two top corners each mark a line
/// along the pitch.
class LBWDetector : public Behaviour {
public:
    /// The line itself is outside.
    bool IsPositionWithinLegStump(bool isLeftHandBatsman, Vec3 position) const;
    /// On or between the lines, and no higher than the stumps.
    bool IsPositionInLine(Vec3 position) const;
    /// Whether the ball would have gone on to hit. The umpire is stricter than an appeal.
    bool IsBallWithinStumpRange(Ref<Ball> ball, bool isUmpire);
    Vec3 BallTargetPosition() const { return ballTargetPosition; }

private:
    Ref<Node> rangePoint, topLeft, topRight;
    OptionalRef<LineRenderer> lineRenderer;
    Vec3 ballTargetPosition;

    REFLECT(LBWDetector, rangePoint, topLeft, topRight, lineRenderer);
};

}  // namespace game

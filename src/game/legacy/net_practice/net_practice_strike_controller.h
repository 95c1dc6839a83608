#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "game/batting/ball/ball.h"
#include "game/batting/batting_enums.h"
#include "game/batting/outcome/strike_result.h"
#include "game/bowling_fielding/bowling/bowling_enums.h"
#include "game/prelude.h"

namespace game {

class BallPath;
class BattingConseqenceParcer;
class ShotIndicator;

/// What becomes of a net-practice stroke: a result from the batting-consequence table, and a
/// prepared path that acts it out.
class NetPracticeStrikeController : public Behaviour {
public:
    struct ResultTarget {
        StrikeResult result{};
        std::vector<Ref<BallPath>> targets;

        REFLECT(ResultTarget, result, targets);
    };

    /// Seconds that the timing bar stays.
    static constexpr float INDICATOR_SECONDS = 3;

    bool printConsequence = true;

    void Ready();
    /// The delivery's result; the ball follows its path when the result has one.
    StrikeResult HandleBall(Ref<Ball> ball, Vec3 hitPosition, float shotAngle,
                            BowlingType bowlingType, BallLength ballLength, PlayType playType,
                            bool isLoft, ActionTime grade);
    /// A random path of the first row for the result; unset when there is none.
    Ref<BallPath> GetTarget(StrikeResult result) const;
    void ThrowBall(Ref<Ball> ball, Vec3 strikePosition, float shotAngle, Ref<BallPath> path);
    Vec3 GroundLocation(Vec3 point) const { return {point.x, node->Position().y, point.z}; }
    bool BallWasPlayed() const { return ballPlayed; }

private:
    void Start() override;

    Ref<Node> origin;
    Ref<BattingConseqenceParcer> battingConsequenceParcer;
    std::vector<ResultTarget> resultTargets;
    Ref<ShotIndicator> shotIndicator;

    bool ballPlayed = false;
    Quat originRotation;
    Ball::Target calculatedTarget;

    REFLECT(NetPracticeStrikeController, printConsequence, origin, battingConsequenceParcer,
            resultTargets, shotIndicator);
};

}  // namespace game

#pragma once

#include "engine/scene/behaviour.h"
#include "game/match/match_enums.h"
#include "game/match/stumps/stump_listener.h"
#include "game/prelude.h"

namespace game {

class Ball;
class BallDetector;
class NetPracticeManager;
class Stump;

/// The striker's stumps and the detector behind him, which end a delivery that is not hit.
class NetPracticeStumpController : public Behaviour, public StumpListener {
public:
    /// Detector off and cleared, stumps standing.
    void Ready();
    void BallDelivered(Ref<Ball> ball);
    void BallPlayed();
    void StumpHit(Ref<Stump> stump, Ref<Ball> ball) override;
    void BallDetected(Ref<Ball> ball) override;
    void BallPassed(Ref<Ball> ball) override;
    /// Mirrors the detector for a left-hander.
    void BatsmanSide(bool leftHanded);
    void EnableStump(bool enable, bool enableCollider);
    void StumpHitType(Ref<Stump> stump, game::StumpHitType hitType);
    /// Whether the line from the pitch point to the target crosses the detector.
    bool IsRightBall(Vec3 pitch, Vec3 target) const;
    Ref<BallDetector> Detector() const { return ballDetector; }

private:
    Ref<Stump> upperStump;
    Ref<BallDetector> ballDetector;
    Ref<NetPracticeManager> npManager;

    REFLECT(NetPracticeStumpController, upperStump, ballDetector, npManager);
};

}  // namespace game

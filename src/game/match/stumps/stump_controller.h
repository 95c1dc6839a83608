#pragma once

#include "game/match/stumps/ball_detector.h"
#include "game/match/stumps/stump.h"

namespace game {

class BattingController;
class Fielder;
class BowlingController;
class MatchManager;
class StrikeController;
class Widedetector;

/// Owns both sets of stumps and the detectors beside them, and tells the director what they notice.
class StumpController : public Behaviour {
public:
    using StumpLocation = game::StumpLocation;

    static inline Ref<StumpController> Instance;

    Ref<Stump> upperStump, lowerStump;
    /// The keeper and the bowler, once each stands at his stumps to take a throw.
    Ref<Fielder> upperStumpGaurd, lowerStumpGaurd;
    /// A set has been broken during this ball.
    bool stumpHit = false;
    StumpLocation hittedStump{};
    Vec3 ballStumpHitPosition;
    bool ballHitDirectionLeft = false;

    /// Before every ball.
    void Ready();
    void BatsmanSide(BallDetector::Side side) { ballDetector->Turn(side); }
    void BallDelivered() { ballDetector->Enable(true); }
    void BallPlayed() { ballDetector->Enable(false); }
    void BallCaughtByKeeper() { ballDetector->Enable(false); }
    void BallPassed();
    void BallDetected();
    void StumpHit(Ref<Stump> stump, Ref<Ball> ball);
    void EnableStump(StumpLocation location, bool enable, bool enableCollider);
    /// For a virtual replay: hides the bowler's set, and nothing can be hit.
    void LBWReplay(bool replaying);

    /// Where a throw aims. A long one may go wild.
    Vec3 GetUpperStumpTarget(NodeOf thrower, bool enableOverthrow) const;
    Vec3 GetLowerStumpTarget(NodeOf thrower, bool enableOverthrow) const;
    Vec3 UpperStumpBallHitTargetPosition() const { return upperStump->BallHitTargetPosition(); }
    Vec3 LowerStumpBallHitTargetPosition() const { return lowerStump->BallHitTargetPosition(); }
    /// Where a fielder stands to break the set: by the side to which the stroke went,
    Vec3 New_GetUpperStumpHitPosition() const { return StandForStroke(*upperStump); }
    Vec3 New_GetLowerStumpHitPosition() const { return StandForStroke(*lowerStump); }
    /// or by where the ball is.
    Vec3 GetUpperStumpHitPosition(Vec3 ballPosition) {
        return StandForBall(*upperStump, ballPosition);
    }
    Vec3 GetLowerStumpHitPosition(Vec3 ballPosition) {
        return StandForBall(*lowerStump, ballPosition);
    }

    // What the computer's batsman asks of a delivery.
    bool IsRightBall(Vec3 pitchPosition, Vec3 targetPosition) const {
        return ballDetector->IsRightBall(pitchPosition, targetPosition);
    }
    bool IsStumpBall(Vec3 target, Vec3 midStump) const;
    static bool IsNickBall(Vec3 target, bool isLeftHand);

    // Of the wide detector.
    bool IsBallDetectedByCollider() const;
    Vec3 GetWideDetectorCollisionPos() const;

    bool IsPosibilyLBW(Ref<Ball> ball, bool isUmpire) const;
    bool IsPositionInLine(Vec3 position) const { return upperStump->IsPositionInLine(position); }
    bool IsPositionWithinLegStump(Vec3 position, bool isLeftHandBatsman) const {
        return upperStump->IsPositionWithinLegStump(position, isLeftHandBatsman);
    }

private:
    void Awake() override { Instance = this; }
    void DelayBowledCelebration();
    Vec3 StandForStroke(const Stump& stump) const;
    Vec3 StandForBall(const Stump& stump, Vec3 ballPosition);

    Ref<BallDetector> ballDetector;
    Ref<Widedetector> wideDetector;
    Ref<BattingController> battingController;
    Ref<BowlingController> bowlingController;
    Ref<StrikeController> strikeController;
    Ref<MatchManager> matchManager;
    /// The celebrations not yet seen in this round of them.
    std::vector<std::string> NonRecursiveBowlCelebAnim;

    REFLECT(StumpController, upperStump, lowerStump, ballDetector, wideDetector, battingController,
            bowlingController, strikeController, matchManager, DelayBowledCelebration);
};

}  // namespace game

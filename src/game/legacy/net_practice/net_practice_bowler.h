#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/bowling_fielding/bowling/bowler.h"
#include "game/bowling_fielding/bowling/bowling_enums.h"
#include "game/prelude.h"

namespace engine {
class Animator;
}

namespace game {

class Ball;
class Bowling;
class BowlingSideController;
class CatchPoint;
class Fielder;
class NetPracticeBowlingController;
struct MatchPlayer;

/// The bowler of net practice: where he starts for his type and side, his run-up, and the ball
/// let go at the clip's release time.
class NetPracticeBowler : public Behaviour {
public:
    using BowlingProfile = Bowler::BowlingProfile;

    /// Per cent of the release time after which the delivery is announced.
    static constexpr float BOWLER_DECIDE_BALL_WAIT_TIME_PERCENTAGE = 10;

    /// Of the table of `Bowler`: the marker's side and the ball's hand.
    static bool IsLeftHanded(BowlingType type) { return !IsRightArm(type); }

    void SetBowling(Ref<Bowling> value);
    void UpdatePosition(Ref<BowlingSideController> side);
    void Ready(Ref<Ball> ball);
    void Bowl(Ref<Ball> ball, Vec3 pitch, Ref<CatchPoint> target, bool noBall);
    void Bowled();
    Ref<Bowling> GetBowling() const { return bowling; }
    /// Name, looks and shirt, for his fielder.
    void SetProfile(const MatchPlayer& player);

    Ref<Node> Hand() const { return hand; }
    Vec3 BowlingPosition() const { return bowlingPosition; }
    Vec3 BallReleasePoint() const { return ballReleasePoint; }
    const std::string& BowlingAnimation() const { return bowlingAnimationStr; }
    float BallReleaseTime() const { return ballReleaseTime; }
    bool IsReleasing() const { return releaseRoutine.IsRunning(); }

private:
    void Start() override;
    void TakeBall(Ball& ball);
    /// The animation, the release time and the start of his type on the current side.
    void ChooseRunUp();
    Routine ReleaseBall(Ref<Ball> ball, Vec3 pitch, Ref<CatchPoint> target, bool noBall,
                        float waitTime);

    Ref<Animator> animator;
    Ref<NetPracticeBowlingController> bowlingController;
    OptionalRef<Bowling> bowling;
    Ref<Node> leftHand, rightHand;
    OptionalRef<Fielder> fielder;
    /// Scene units forward of his mark for a no-ball.
    float noBallForwardDistance = 4;
    std::string idleAnimationStr = "bw_idle_stand", bowlerBowledAnimationStr = "BowledPunches";
    std::vector<BowlingProfile> bowlingProfiles;

    Ref<Node> hand;
    std::string bowlingAnimationStr;
    float ballReleaseTime = 0;
    Vec3 ballReleasePoint;
    OptionalRef<BowlingSideController> bowlingSideController;
    Vec3 bowlingPosition, initPosition;
    Quat bowlingRotation, initRotation;
    RoutineHandle releaseRoutine;

    REFLECT(NetPracticeBowler, animator, bowlingController, bowling, leftHand, rightHand, fielder,
            noBallForwardDistance, idleAnimationStr, bowlerBowledAnimationStr, bowlingProfiles);
};

}  // namespace game

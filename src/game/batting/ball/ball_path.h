#pragma once

#include <vector>

#include "game/batting/ball/ball_path_enums.h"
#include "game/batting/ball/ball_waypoint_target.h"
#include "game/batting/ball/projectile.h"
#include "game/bowling_fielding/fielders/stunt.h"

namespace engine {
class LineRenderer;
}

namespace game {

class Ball;

/// A prepared flight: from a begin point through waypoints, each reached on a line or an arc.
/// Every delivery, stroke and throw moves the ball along one; see docs/batting.md.
class BallPath : public Behaviour {
public:
    using BallpathType = game::BallpathType;
    using BallShotType = game::BallShotType;
    using BallpathDestination = game::BallpathDestination;
    using Ballpathbehaviour = game::Ballpathbehaviour;
    using PickupAnimType = game::PickupAnimType;
    using BallWaypointPosition = game::BallWaypointPosition;

    static constexpr int MAX_STEP_COUNT = Projectile::kMaxSteps;
    /// Squared.
    static constexpr float MIN_BALL_TARGET_RANGE = 2;
    static constexpr float GROUND_HEIGHT = 0.1f;

    BallpathType ballPathType{};
    BallShotType ballPathShotType{};
    BallpathDestination ballPathDestination = BallpathDestination::Bowler;
    Ballpathbehaviour ballBehaviour{};
    PickupAnimType pickingType{};
    StuntType stunType{};
    std::vector<Ref<BallWaypointTarget>> waypointTargets;

    /// The first leg aims `swingAmount` wide of its waypoint and drifts back. Set both before
    /// `SetWaypoint`.
    bool swing = false;
    float swingAmount = 0;
    /// The squared length of the ball's last step.
    float ballVelocity = 1;
    /// Seconds of the whole flight.
    float waypointsReachTime = 0;

    // ---- The flight; `Ball::FollowBallPath` starts one.

    /// Puts the ball on the begin point and prepares the first leg.
    void Initialize(Ball& ball);
    void Throw() { doThrow = true; }
    /// One fixed step.
    void UpdateBall(Ball& ball);
    void Reset();
    void SetBallBeginPos(Vec3 point) { beginPosition->SetPosition(point); }
    void LoadAllWaypoints();
    void CalculateWaypointReachTime();
    float GetLastWayPointArrivalTime() const;
    static Vec3 GetThrowSpeed(Vec3 origin, Vec3 target, float time) {
        return Projectile::Towards(origin, target, time).velocity;
    }

    // ---- Editing, between flights.

    /// An index outside the list is ignored.
    void SetWaypoint(int index, Vec3 point);
    void SetLastWaypoint(Vec3 point) { GetLastWaypointTarget()->SetPosition(point); }
    void SetAPointBeforeLast(Vec3 point) { GetBeforeLastWaypointTarget()->SetPosition(point); }
    void SetConstantSpeed(float speed);
    void Enable(bool enable) { SetActive(enable); }
    /// Flattens the path into the upright plane of its first leg.
    void StraightenPath();
    /// Redraws the line, if the path has one.
    void RecreatePath();

    // ---- Questions.

    Vec3 BallOrigin() const { return beginPosition->Position(); }
    Vec3 Direction() const { return node->Position() - lastPosition; }
    float Height() const { return node->Position().y; }
    const std::vector<Ref<BallWaypointTarget>>& GetWaypointTargets() const {
        return waypointTargets;
    }
    /// Counted from 1; unset outside the list.
    Ref<BallWaypointTarget> GetWayPoint(int order) const;
    Ref<BallWaypointTarget> GetNextWayPoint() const { return GetWayPoint(waypointsPointer + 1); }
    /// Counted from 0; zero outside the list.
    Vec3 getWayPointTargetAtPosition(int index) const;
    Ref<BallWaypointTarget> GetLastWaypointTarget() const { return GetWayPoint(Count()); }
    Vec3 GetLastWaypointPosition() const { return GetLastWaypointTarget()->Position(); }
    Ref<BallWaypointTarget> GetBeforeLastWaypointTarget() const { return GetWayPoint(Count() - 1); }
    /// The first point of the sampled flight.
    Vec3 GetFirstWaypointPosition() const;
    Vec3 GetFirstWaypointPositionWithoutHeight() const {
        return GetFirstWaypointPosition() * Vec3(1, 0, 1);
    }
    /// The end of the path when it has no such point.
    Vec3 GetBackupPointPos() const {
        return backupPoint ? backupPoint->Position() : GetLastWaypointPosition();
    }
    std::vector<Vec3> GetAllWaypointsFromScene() const;
    /// The whole flight, sampled.
    std::vector<Vec3> GetAllWaypoints() const;
    /// The first sampled point at or beyond that z; zero when there is none.
    Vec3 GetPointPassingAtZ(float z) const;
    /// One leg, without its start.
    static std::vector<Vec3> GetTrajectoryPoints(Vec3 start, Vec3 target, float reachTime,
                                                 bool isFlat, int stepCount = MAX_STEP_COUNT);
    Passing GetBallTargetPosition(const Ball& ball, Vec3 object, float sqrRange) const;
    static Vec3 GroundLocation(Vec3 point) { return {point.x, GROUND_HEIGHT, point.z}; }

private:
    void Start() override { RecreatePath(); }

    int Count() const { return static_cast<int>(waypointTargets.size()); }
    bool IsOnLastLeg() const { return waypointsPointer + 1 == std::ssize(waypointPositions); }
    void SetNextWaypoint(const Ball& ball);
    bool HasArrived(Vec3 position) const;
    void Arrive(Ball& ball);
    Vec3 StepAlongLine(const BallWaypointPosition& leg);
    Vec3 StepAlongArc(const BallWaypointPosition& leg);
    void EndFlight(Ball& ball);
    void SendFielderAfterDrop(const Ball& ball) const;

    Ref<Node> beginPosition;
    OptionalRef<Node> backupPoint;
    OptionalRef<LineRenderer> gizmoRenderer;
    bool showBallPath = true;

    std::vector<BallWaypointPosition> waypointPositions;
    int waypointsPointer = 0;
    bool doThrow = false;
    Vec3 lastPosition;
    /// Of a straight leg.
    Vec3 startingPos;
    float time = 0;
    /// Of an arc.
    Projectile flight;
    Vec3 initialProjectileForce;
    /// Where a swinging ball really pitches.
    Vec3 actualPos;
    float swingTime = 0;

    REFLECT(BallPath, ballPathType, ballPathShotType, ballPathDestination, ballBehaviour,
            pickingType, stunType, waypointTargets, swing, swingAmount, beginPosition, backupPoint,
            gizmoRenderer, showBallPath, StraightenPath, RecreatePath);
};

}  // namespace game

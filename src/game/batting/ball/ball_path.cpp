/*
 * Keeps the waypoints of a shot and turns them into points along its way. Each leg runs from the
 * waypoint before it, the first from BallOrigin, and GetTrajectoryPoints samples it as an arc or a
 * straight line; drawing and the search by z build on those samples. GetWayPoint counts from 1,
 * whereas SetWaypoint and getWayPointTargetAtPosition count from 0.
 */
#include "game/batting/ball/ball_path.h"

#include "engine/render/line_renderer.h"
#include "game/batting/ball/ball.h"
#include "game/batting/ball/shot_destination_holder.h"
#include "game/foundation/util/utility.h"

namespace game {

REGISTER(BallPath);
REGISTER(BallWaypointTarget);
REGISTER(ShotDestinationHolder);

void BallPath::SetWaypoint(int index, Vec3 point) {
    const Ref<BallWaypointTarget> waypoint = GetWayPoint(index + 1);
    if (!waypoint) return;
    // Swing shifts the first waypoint alone, and actualPos keeps the point without it: x = 2 with
    // a swing of 0.5 puts the waypoint at 2.5.
    if (index == 0 && swing) {
        actualPos = point;
        point.x += swingAmount;
    }
    waypoint->SetPosition(point);
}

void BallPath::SetConstantSpeed(float speed) {
    for (const auto& waypoint : waypointTargets) waypoint->speed = speed;
}

// Projects the waypoints onto the upright plane through the origin and the first waypoint, which
// takes away their sideways offset. With the origin at 0 and the first waypoint at (0, 0, 10), one
// at (3, 0, 20) moves to (0, 0, 20).
void BallPath::StraightenPath() {
    if (waypointTargets.empty()) return;
    const Vec3 heading = (waypointTargets.front()->Position() - BallOrigin()) * Vec3(1, 0, 1);
    const Vec3 normal = math::Cross(kUp, math::Normalized(heading));
    for (const auto& waypoint : waypointTargets) {
        const Vec3 point = Utility::ProjectPointOnPlane(GroundLocation(BallOrigin()), normal,
                                                        waypoint->Position());
        waypoint->SetPosition(waypoint->isInAir ? point : GroundLocation(point));
    }
}

void BallPath::RecreatePath() {
    // An empty list wipes a path drawn earlier.
    if (gizmoRenderer)
        gizmoRenderer->points = showBallPath ? GetAllWaypoints() : std::vector<Vec3>();
}

Ref<BallWaypointTarget> BallPath::GetWayPoint(int order) const {
    return order >= 1 && order <= Count() ? waypointTargets[order - 1] : nullptr;
}

// A missing waypoint gives the zero vector, which looks the same as a waypoint at that place.
Vec3 BallPath::getWayPointTargetAtPosition(int index) const {
    const Ref<BallWaypointTarget> waypoint = GetWayPoint(index + 1);
    return waypoint ? waypoint->Position() : Vec3();
}

float BallPath::GetLastWayPointArrivalTime() const {
    float seconds = 0;
    // The speed shortens the leg: a reachTime of 1.2 at speed 2 takes 0.6 seconds.
    for (const auto& waypoint : waypointTargets) seconds += waypoint->reachTime / waypoint->speed;
    return seconds;
}

// Gives the point one step out from the origin, not the waypoint itself. The path must have a
// waypoint.
Vec3 BallPath::GetFirstWaypointPosition() const {
    const BallWaypointTarget& first = *GetWayPoint(1);
    return GetTrajectoryPoints(BallOrigin(), first.Position(), first.reachTime,
                               first.isStraightPath, 1)
        .front();
}

std::vector<Vec3> BallPath::GetAllWaypointsFromScene() const {
    std::vector<Vec3> points;
    for (const auto& waypoint : waypointTargets) points.push_back(waypoint->Position());
    return points;
}

std::vector<Vec3> BallPath::GetAllWaypoints() const {
    std::vector<Vec3> points;
    Vec3 start = BallOrigin();
    for (const auto& waypoint : waypointTargets) {
        const std::vector<Vec3> leg = GetTrajectoryPoints(
            start, waypoint->Position(), waypoint->reachTime, waypoint->isStraightPath);
        points.insert(points.end(), leg.begin(), leg.end());
        // The next leg starts from the waypoint, not from the last sample, so that sampling errors
        // do not add up.
        start = waypoint->Position();
    }
    return points;
}

// Takes the first sample at or beyond z without blending between two, or the zero vector if the
// path never gets there.
Vec3 BallPath::GetPointPassingAtZ(float z) const {
    for (const Vec3& point : GetAllWaypoints()) {
        if (point.z >= z) return point;
    }
    return {};
}

// The start is not among the points. A flat leg of 1 second in steps of 0.25 gives up to four, at
// a quarter, half, three quarters and the whole way; it ends sooner if one comes close enough to
// the target, or after stepCount points.
std::vector<Vec3> BallPath::GetTrajectoryPoints(Vec3 start, Vec3 target, float reachTime,
                                                bool isFlat, int stepCount) {
    Projectile arc = Projectile::Towards(start, target, reachTime);
    const float step = isFlat ? Time::kFixedStep : arc.UnitStep();
    std::vector<Vec3> points;
    for (int count = 1; count <= stepCount; ++count) {
        const float seconds = static_cast<float>(count) * step;
        arc.Advance(step);
        points.push_back(isFlat ? math::Lerp(start, target, seconds / reachTime) : arc.position);
        // An arc that speeds up could step over its target and fall on for ever.
        if (seconds >= reachTime ||
            math::SquaredLength(points.back() - target) < MIN_BALL_TARGET_RANGE)
            break;
    }
    return points;
}

// Takes its legs from waypointPositions, while the methods above walk waypointTargets, and starts
// from where the ball is now.
Passing BallPath::GetBallTargetPosition(const Ball& ball, Vec3 object, float sqrRange) const {
    std::vector<FlightLeg> legs;
    for (const BallWaypointPosition& waypoint : waypointPositions)
        legs.push_back({waypoint.position, waypoint.reachTime, waypoint.speed});
    return PredictPassing({ball.Position(), initialProjectileForce}, legs, object, sqrRange);
}

}  // namespace game

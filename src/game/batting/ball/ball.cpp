/*
 * Moves the ball through a throw in one of three ways: along its own computed arcs, by the
 * physics, or along a BallPath. Each throw starts in BeginThrow, which frees the ball and empties
 * the list of samples; from then on FixedUpdate advances it, extends the trace and remembers the
 * new position. PositionAt reads those samples to answer for moments between steps. Stop ends the
 * movement, and the next throw clears the flags that Stop and Hold have set.
 */
#include "game/batting/ball/ball.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"
#include "engine/render/trail_renderer.h"
#include "game/batting/ball/ball_indicator.h"
#include "game/batting/ball/ball_path.h"
#include "game/bowling_fielding/bowling/bowler.h"
#include "game/bowling_fielding/ground.h"
#include "game/foundation/config/game_data.h"

namespace game {
namespace {

// Squared, so a destination counts as reached from about 2.2 units away.
constexpr float kSqrDestinationRange = 5;
constexpr float kLongestTrailSeconds = 0.3f;
/// Below these a fielder can run after it: the squared speed of a body, and squared step on a path.
constexpr float kSqrChaseSpeed = 7500, kSqrChaseStep = 2;
constexpr float kSqrRollingStep = 0.5f;

}  // namespace

REGISTER(Ball);

// Stop raises movementEnd, so its listeners hear it once before there has been any throw.
void Ball::Start() {
    ApplyTexture(whiteBallTexture);
    Stop();
}

void Ball::FixedUpdate() {
    if (shadow) {
        shadow->SetLocalPosition({});
        shadow->SetEulerAngles({90, 0, 0});
    }
    // A ball at rest adds no samples and no trace points.
    if (stopped || holded) return;
    if (GameData::ballTrailEnabled)
        trailRenderer->seconds = math::Clamp(GetTrailLength(), 0.0f, kLongestTrailSeconds);
    switch (throwType) {
        case ThrowType::Fake: StepFakeThrow(); break;
        case ThrowType::Real: StepRealThrow(); break;
        case ThrowType::FollowPath: ballPath->UpdateBall(*this); break;
    }
    ballObject->SetLocalEulerAngles(spin.InsideUnitSphere() * 180.0f);
    // The trace may pull the ball back onto its end plane, so the position is remembered only
    // afterwards.
    ExtendTrace();
    Remember();
}

// Keeps the sample times strictly rising, so that PositionAt never divides by a zero interval. The
// oldest sample goes once there are more than kKeptSamples.
void Ball::Remember() {
    // A throw that began within this step has its first point already.
    if (!steps.empty() && steps.back().time >= Time::FixedNow()) steps.pop_back();
    steps.push_back({Time::FixedNow(), Position()});
    if (steps.size() > kKeptSamples) steps.pop_front();
}

Vec3 Ball::PositionAt(double time) const {
    if (steps.empty()) return Position();
    if (time <= steps.front().time) return steps.front().position;
    const auto after =
        std::ranges::find_if(steps, [&](const Sample& step) { return step.time >= time; });
    // The time lies beyond the first sample, so there is one before this. With samples at 1.0 and
    // 1.2 seconds, a time of 1.05 gives a share of 0.25.
    if (after != steps.end()) {
        const Sample& before = *std::prev(after);
        const auto share = static_cast<float>((time - before.time) / (after->time - before.time));
        return math::Lerp(before.position, after->position, share);
    }
    // Input is read before a frame's fixed steps, so a press of this frame may lie up to the
    // frame's length beyond the last step. Along the pitch the flight is straight.
    const Sample& last = steps.back();
    // A resting ball does not go on, and a single sample gives no direction to go on in.
    if (stopped || holded || steps.size() < 2) return last.position;
    const Sample& previous = steps[steps.size() - 2];
    const double farthest = Time::Delta() + Time::kFixedStep;
    // Counted in steps: half a step after the last sample gives 0.5, which adds half of the last
    // movement.
    const auto ahead =
        static_cast<float>(std::min(time - last.time, farthest) / (last.time - previous.time));
    return last.position + (last.position - previous.position) * ahead;
}

// The common start of all three throws. The body is kinematic from here, and of the three only
// Throw hands it to the physics at once, through Launch.
void Ball::BeginThrow(ThrowType type, PlayerType by) {
    throwType = type;
    thrower = by;
    throwTime = Time::Now();
    // Samples of the last throw would make PositionAt blend two flights. Each caller adds the
    // first sample itself, once the ball is at its starting point.
    steps.clear();
    doFakeThrow = type == ThrowType::Fake;
    stopped = holded = false;
    ballRigidbody->SetKinematic(true);
    EnableShadow(true);
}

// The ball is put at hitPos before the path is initialized, since the path is handed the ball.
// This raises movementStart, which Throw and FakeThrow do not.
void Ball::FollowBallPath(Ref<BallPath> path, PlayerType by, Vec3 hitPos, bool isStrikerHit) {
    BeginThrow(ThrowType::FollowPath, by);
    isStrikerHitBall = isStrikerHit;
    groundPitchCount = 0;
    ballPath = path;
    SetPosition(hitPos);
    path->SetBallBeginPos(hitPos);
    path->Initialize(*this);
    path->Throw();
    steps.push_back({Time::FixedNow(), Position()});
    if (by == PlayerType::Fielder) TurnBowlerToBall();
    movementStart.Raise();
}

void Ball::TurnBowlerToBall() const {
    if (const Ref bowler = FindByType<Bowler>()) ground::Face(*bowler->animator->node, Position());
}

void Ball::FakeThrow(PlayerType by) {
    BeginThrow(ThrowType::Fake, by);
    steps.push_back({Time::FixedNow(), Position()});
    BeginLeg();
}

void Ball::Throw(PlayerType by) {
    BeginThrow(ThrowType::Real, by);
    steps.push_back({Time::FixedNow(), Position()});
    Launch();
}

// Despite its name, initialProjectileForce holds a velocity: the one that leads from here to the
// destination in its reach time. A Fake throw flies it in fakeFlight, and a Real one gives it to
// the body.
void Ball::BeginLeg() {
    initialProjectileForce = GetThrowSpeed(Position(), destination.position, destination.reachTime);
    fakeFlight = {Position(), initialProjectileForce};
}

// Also runs between two legs of a Real throw, right after Stop, so it turns on again what Stop has
// turned off.
void Ball::Launch() {
    if (enableBallIndicator && ballIndicator) ballIndicator->Enable(true);
    if (enableTrailEffects && GameData::ballTrailEnabled) trailRenderer->SetEnabled(true);
    EnableShadow(true);
    stopped = holded = false;
    BeginLeg();
    ballRigidbody->SetKinematic(false);
    ballRigidbody->velocity = initialProjectileForce;
}

bool Ball::IsAtDestination() const {
    return math::SquaredLength(Position() - destination.position) < kSqrDestinationRange;
}

// Call it only after HasNextDestination. The origin becomes the exact destination, even where the
// ball is still a little away from it.
void Ball::NextDestination() {
    originPosition = destination.position;
    destination = destinations[++destinationPointer];
}

void Ball::StepFakeThrow() {
    // Cleared at the last destination, after which the physics moves the ball although throwType
    // is still Fake.
    if (!doFakeThrow) return;
    if (!IsAtDestination()) {
        fakeFlight.Advance(Time::kFixedStep);
        // Moves the node directly, because the ball's own SetPosition would also shift
        // originPosition.
        node->SetPosition(fakeFlight.position);
        trailRenderer->seconds = math::SquaredLength(fakeFlight.velocity) / BALL_TOP_SPEED;
    } else if (HasNextDestination()) {
        NextDestination();
        BeginLeg();
    } else {
        // The physics takes over first, and then the ball goes on at the speed with which the arc
        // ended.
        BallHitObstacle();
        ballRigidbody->velocity = fakeFlight.velocity;
    }
}

// Acts only where another destination follows; after the last one the physics simply carries on.
// The ball is set exactly on the destination so that the next leg starts there. Stop raises
// movementEnd at each of these points as well.
void Ball::StepRealThrow() {
    if (!IsAtDestination() || !HasNextDestination()) return;
    node->SetPosition(destination.position);
    NextDestination();
    Stop();
    Launch();
}

// The samples stay, so PositionAt can still answer for the throw that has just ended.
void Ball::Stop() {
    if (ballIndicator) ballIndicator->Enable(false);
    trailRenderer->SetEnabled(false);
    EnableShadow(false);
    ballRigidbody->SetKinematic(true);
    doFakeThrow = false;
    stopped = true;
    movementEnd.Raise();
}

void Ball::Hold() {
    Stop();
    holded = true;
}

void Ball::Damp(float factor) {
    ballRigidbody->velocity *= factor;
}

void Ball::BallHitObstacle() {
    ballRigidbody->SetKinematic(false);
    doFakeThrow = false;
}

void Ball::SetPosition(Vec3 point) {
    originPosition = point;
    node->SetPosition(point);
    collider->SkipSweep();
}

void Ball::RemoveAllDestinations() {
    destinations.clear();
    destinationPointer = 0;
}

// Changing the list leaves the pointer and the current destination alone, so a new list takes
// effect only here. With an empty list the old destination stays current.
void Ball::Reset() {
    if (destinations.empty()) return;
    destinationPointer = 0;
    destination = destinations.front();
}

// Reads the node's position now; if the node moves later, the destination does not follow.
Ball::Destination Ball::TargetToDestination(const Target& target) {
    return {target.position->Position(), target.reachTime};
}

std::vector<Ball::Destination> Ball::TargetsToDestinations(const std::vector<Target>& targets) {
    std::vector<Destination> list;
    for (const Target& target : targets) list.push_back(TargetToDestination(target));
    return list;
}

Vec3 Ball::Velocity() const {
    return ballRigidbody->velocity;
}

Vec3 Ball::OriginPosition() const {
    return throwType == ThrowType::FollowPath ? ballPath->BallOrigin() : originPosition;
}

Vec3 Ball::NextTargetPosition() const {
    return throwType == ThrowType::FollowPath ? ballPath->GetNextWayPoint()->Position()
                                              : destination.position;
}

// A Fake throw can always be chased. It is also the type before the first throw, when ballPath
// need not be set, so it is tested before the path is touched.
bool Ball::CanFielderChase() const {
    if (throwType == ThrowType::Real) return math::SquaredLength(Velocity()) < kSqrChaseSpeed;
    return throwType == ThrowType::Fake || ballPath->ballVelocity < kSqrChaseStep;
}

bool Ball::IsBallMovingWithSpeed() const {
    return !stopped && ballPath && ballPath->ballVelocity >= kSqrRollingStep;
}

Vec3 Ball::GetTargetPointForSideDetection() const {
    return ballPath->getWayPointTargetAtPosition(1);
}

Vec3 Ball::GetThrowSpeed(Vec3 origin, Vec3 target, float time) {
    return Projectile::Towards(origin, target, time == 0 ? 1 : time).velocity;
}

// Both branches end in PredictPassing. A path supplies its own legs with their speeds, the other
// throws supply the list of destinations.
Vec3 Ball::GetBallTargetPosition(NodeOf object, float range, float& timeTaken,
                                 Ref<LineRenderer> line) const {
    Passing passing;
    if (throwType == ThrowType::FollowPath) {
        passing = ballPath->GetBallTargetPosition(*this, object->Position(), range);
    } else {
        std::vector<FlightLeg> legs;
        for (const Destination& leg : destinations) legs.push_back({leg.position, leg.reachTime});
        passing = PredictPassing({originPosition, initialProjectileForce}, legs, object->Position(),
                                 range);
    }
    timeTaken = passing.seconds;
    if (line) line->points = std::move(passing.route);
    return passing.point;
}

void Ball::PredictBallLandingPosition(Vec3& ballLandingPoint, Vec3& ballCatchingPoint,
                                      float catchHeight, Ref<LineRenderer> line) {
    if (throwType == ThrowType::FollowPath)
        ballLandingPoint = ballCatchingPoint = ballPath->GetLastWaypointPosition();
    if (throwType != ThrowType::Real) return;

    // The flight is worked out again only when the launch velocity or the origin has changed.
    if (!predictedLanding || predictedLanding->force != initialProjectileForce ||
        predictedLanding->origin != originPosition) {
        Projectile flight{originPosition, initialProjectileForce};
        const float step = flight.UnitStep();
        std::vector<Vec3> route;
        std::optional<Vec3> catchable;
        while (flight.position.y >= 0 && std::ssize(route) < STADIUM_STEP_COUNT) {
            flight.Advance(step);
            route.push_back(flight.position);
            // The first point on the way down at or below catchHeight. For a height of 2, a rising
            // 1.8 is passed over and, after a falling 2.4, a falling 1.6 is taken. If there is
            // none, the landing point serves for both.
            if (!catchable && flight.velocity.y < 0 && flight.position.y <= catchHeight)
                catchable = flight.position;
        }
        predictedLanding = {initialProjectileForce, originPosition, ground::Flat(flight.position),
                            ground::Flat(catchable.value_or(flight.position))};
        if (line) line->points = std::move(route);
    }
    ballLandingPoint = predictedLanding->landingPoint;
    ballCatchingPoint = predictedLanding->catchingPoint;
}

// Uses the same GetThrowSpeed as BeginLeg, so the line shows the arc that a throw with these
// values starts on.
void Ball::Project(Vec3 position, Vec3 target, float reachTime, LineRenderer& line, int stepCount) {
    ShowTrajectory(position, GetThrowSpeed(position, target, reachTime), line, stepCount);
}

void Ball::ShowTrajectory(Vec3 position, Vec3 velocity, LineRenderer& line, int numSteps) {
    line.points = Projectile{position, velocity}.Sample(numSteps);
}

}  // namespace game

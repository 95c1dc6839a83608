#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "game/batting/ball/projectile.h"
#include "game/bowling_fielding/i_player.h"

namespace engine {
class LineRenderer;
class RigidBody;
class SphereCollider;
class Texture;
class TrailRenderer;
}  // namespace engine

namespace game {

class BallIndicator;
class BallPath;

/// The one ball of a match, with its trail and shadow. It moves once in each fixed step.
class Ball : public Behaviour {
public:
    enum class ThrowType {
        Fake,  ///< Its own arcs through the destinations, then left to the physics.
        Real,  ///< The physics, launched anew at each destination.
        FollowPath,
    };
    struct Destination {
        Vec3 position;
        float reachTime = 0;
    };
    struct Target {
        Ref<Node> position;
        float reachTime = 0;

        REFLECT(Target, position, reachTime);
    };
    using TRACE_ROUTE_ENDPOINT_REACH_CALLBACK = std::function<void()>;

    static constexpr float BALL_TOP_SPEED = 200000;
    static constexpr int STADIUM_STEP_COUNT = Projectile::kMaxSteps;
    static constexpr float MIN_TRACE_POINT_SQR_DISTANCE = 1;

    /// Bounces since the throw began: 0 can be caught.
    int groundPitchCount = 0;
    PlayerType thrower = PlayerType::None;
    double throwTime = 0;
    bool stopped = false;
    /// In a hand, or at rest at the end of a stroke.
    bool holded = false;
    /// Set and cleared by the director.
    bool reachedBoundary = false;
    bool isStrikerHitBall = false;
    /// Of the current or the last `FollowBallPath`.
    Ref<BallPath> ballPath;
    /// The hop of a ground shot over the rope; it runs towards +z.
    Ref<BallPath> boundaryJumpPath;
    OptionalRef<LineRenderer> traceRouteRenderer;
    Signal<> movementStart, movementEnd;

    // ---- Throws.

    void FollowBallPath(Ref<BallPath> path, PlayerType by, Vec3 hitPos, bool isStrikerHit);
    /// These two fly to the current destination: fill the list, then `Reset`.
    void Throw(PlayerType by);
    void FakeThrow(PlayerType by);
    void Stop();
    void Hold();
    void Damp(float factor);
    /// It falls from where it is.
    void BallHitObstacle();

    /// Also makes that the origin of the next throw. Nothing on the way there is hit.
    void SetPosition(Vec3 point);
    void SetDestination(Vec3 point, float reachTime) { destinations = {{point, reachTime}}; }
    void SetDestination(Destination destination) { destinations = {destination}; }
    void SetDestination(std::vector<Destination> list) { destinations = std::move(list); }
    void AddDestination(Vec3 point, float reachTime) { destinations.push_back({point, reachTime}); }
    void RemoveAllDestinations();
    /// Makes the first destination the current one.
    void Reset();
    static Destination TargetToDestination(const Target& target);
    static std::vector<Destination> TargetsToDestinations(const std::vector<Target>& targets);

    // ---- Questions.

    Vec3 Position() const { return node->Position(); }
    /// Where it was, or is about to be, at that moment of `Time::Now`, in this throw: between its
    /// fixed steps, so that the same moment gives the same point however long the frames are.
    /// Before the throw it is where the throw began; up to a frame ahead of its last step, it goes
    /// on as it was going.
    Vec3 PositionAt(double time) const;
    float Height() const { return Position().y; }
    Vec3 Velocity() const;
    static float VelocitySqrMagnitude() { return 0; }
    Vec3 OriginPosition() const;
    Vec3 NextTargetPosition() const;
    bool CanFielderChase() const;
    bool IsBallMoving() const { return !stopped; }
    bool IsBallMovingWithSpeed() const;
    Vec3 GetTargetPointForSideDetection() const;
    /// Where it will pass the object, and the seconds from the start of the throw until then.
    /// `range` is a squared distance. The route is drawn on `line`.
    Vec3 GetBallTargetPosition(NodeOf object, float range, float& timeTaken,
                               Ref<LineRenderer> line = nullptr) const;
    /// A Fake throw leaves both points as they are.
    void PredictBallLandingPosition(Vec3& ballLandingPoint, Vec3& ballCatchingPoint,
                                    float catchHeight, Ref<LineRenderer> line = nullptr);
    /// A time of 0 counts as a second.
    static Vec3 GetThrowSpeed(Vec3 origin, Vec3 target, float time);
    static void Project(Vec3 position, Vec3 target, float reachTime, LineRenderer& line,
                        int stepCount);
    static void ShowTrajectory(Vec3 position, Vec3 velocity, LineRenderer& line, int numSteps);

    // ---- Its looks.

    void Enable(bool enable);
    void EnableCollider(bool enable);
    void ResetColliderSize();
    void IncreaseColliderSize();
    void EnableTrail(bool enable);
    void EnableBallIndicator(bool enable);
    void EnableShadow(bool enable);
    void EnableBallShadow(bool enable);
    void EnableMinimap(bool enable);
    float GetTrailLength() const;
    /// Red or white, by the stored match format.
    void SetBallTexture();
    Asset<Texture> GetCurrentBallTexture() const { return currentTexture; }

    void EnableTraceRoute(bool enable);
    void SetTraceRouteRenderer(Ref<LineRenderer> line) { traceRouteRenderer = line; }
    /// The trace, and the ball, stop on the plane that the node faces from.
    void SetTraceRouteEndPoint(NodeOf endPoint, TRACE_ROUTE_ENDPOINT_REACH_CALLBACK callback);

private:
    struct Landing {
        Vec3 force, origin, landingPoint, catchingPoint;
    };
    /// Where it was after a fixed step, on the clock of `Time::FixedNow`.
    struct Sample {
        double time = 0;
        Vec3 position;
    };
    /// Enough for the longest frame that a press may be judged in.
    static constexpr size_t kKeptSamples = 64;

    void Remember();

    void Start() override;
    void FixedUpdate() override;

    void BeginThrow(ThrowType type, PlayerType by);
    void BeginLeg();
    void Launch();
    bool IsAtDestination() const;
    bool HasNextDestination() const { return destinationPointer + 1 < std::ssize(destinations); }
    void NextDestination();
    void StepFakeThrow();
    void StepRealThrow();
    void TurnBowlerToBall() const;
    void CountPitch() { ++groundPitchCount; }
    void ExtendTrace();
    void AddTracePoint();
    void ApplyTexture(const Asset<Texture>& texture);

    Ref<Node> ballObject;
    Ref<SphereCollider> collider;
    Ref<RigidBody> ballRigidbody;
    Ref<TrailRenderer> trailRenderer;
    OptionalRef<Node> shadow, ballShadow, minimap;
    OptionalRef<BallIndicator> ballIndicator;
    Asset<Texture> whiteBallTexture, redBallTexture, currentTexture;

    ThrowType throwType = ThrowType::Fake;
    /// This throw's latest steps, oldest first.
    std::deque<Sample> steps;
    std::vector<Destination> destinations;
    int destinationPointer = 0;
    Destination destination;
    Vec3 originPosition, initialProjectileForce;
    Projectile fakeFlight;
    bool doFakeThrow = false, enableTrailEffects = true, enableBallIndicator = false;
    std::optional<Landing> predictedLanding;
    /// Its own, so that how it spins never changes a match.
    RandomGenerator spin;

    bool traceRoute = false;
    Vec3 lastTracePoint;
    Ref<Node> traceRouteEndPoint;
    TRACE_ROUTE_ENDPOINT_REACH_CALLBACK traceRouteEndPointCallback;

    REFLECT(Ball, boundaryJumpPath, traceRouteRenderer, movementStart, movementEnd, ballObject,
            collider, ballRigidbody, trailRenderer, shadow, ballShadow, minimap, ballIndicator,
            whiteBallTexture, redBallTexture, SetBallTexture, EnableTrail, CountPitch, Damp,
            BallHitObstacle, IncreaseColliderSize);
};

}  // namespace game

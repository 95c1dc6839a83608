/*
 * Controls how the ball looks and how large its collider is, and draws the trace of its way.
 * Optional parts such as the shadow, the minimap mark and the indicator are passed over when they
 * are not set. A trace begins in EnableTraceRoute, grows through ExtendTrace in the fixed steps of
 * a moving ball, and can end on a plane, where the ball stops and a callback runs.
 */
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/trail_renderer.h"
#include "game/batting/ball/ball.h"
#include "game/batting/ball/ball_indicator.h"
#include "game/batting/ball/ball_path.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/util/find.h"
#include "game/foundation/util/utility.h"
#include "platform/storage/prefs.h"

namespace game {
namespace {

constexpr float kRadius = 0.45f, kGenerousRadius = 1;
constexpr std::array kRedBallFormats{1, 2, 16, 24};
constexpr std::array<std::string_view, 3> kRedBallCareerTeams{"STREET", "SCHOOL", "STATE"};

bool IsRedBallMatch() {
    const int format = platform::Prefs::GetInt(GameData::PREFS_MATCH_FORMAT, 0);
    // Career goes by the stored team type, the other formats by their number alone.
    if (format != GameData::kFormatCareer) return Holds(kRedBallFormats, format);
    return Holds(kRedBallCareerTeams,
                 platform::Prefs::GetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM_TYPE));
}

}  // namespace

void Ball::Enable(bool enable) {
    // Undoes an earlier IncreaseColliderSize, whether the ball is being shown or hidden.
    ResetColliderSize();
    SetActive(enable);
}

void Ball::EnableCollider(bool enable) {
    collider->SetEnabled(enable);
}

void Ball::ResetColliderSize() {
    collider->radius = kRadius;
}

void Ball::IncreaseColliderSize() {
    collider->radius = kGenerousRadius;
}

void Ball::EnableTrail(bool enable) {
    // The setting in GameData wins over the caller. Launch reads the flag later, so it also
    // decides about the throws to come.
    enableTrailEffects = enable && GameData::ballTrailEnabled;
    trailRenderer->Clear();
    trailRenderer->SetEnabled(enableTrailEffects);
}

void Ball::EnableBallIndicator(bool enable) {
    // Kept because Stop hides the indicator and Launch has to know whether to show it again.
    enableBallIndicator = enable;
    if (ballIndicator) ballIndicator->Enable(enable);
}

void Ball::EnableShadow(bool enable) {
    if (shadow) shadow->SetActive(enable);
}

void Ball::EnableBallShadow(bool enable) {
    if (ballShadow) ballShadow->SetActive(enable);
}

void Ball::EnableMinimap(bool enable) {
    if (minimap) minimap->SetActive(enable);
}

float Ball::GetTrailLength() const {
    constexpr float kSecondsPerSqrStep = 0.25f;
    if (throwType == ThrowType::FollowPath) return ballPath->ballVelocity * kSecondsPerSqrStep;
    // A speed of 200 gives 40000 / 200000 = 0.2 seconds. The 1 of a Fake throw is cut down by the
    // clamp in FixedUpdate.
    return throwType == ThrowType::Real ? math::SquaredLength(Velocity()) / BALL_TOP_SPEED : 1;
}

void Ball::SetBallTexture() {
    ApplyTexture(IsRedBallMatch() ? redBallTexture : whiteBallTexture);
}

void Ball::ApplyTexture(const Asset<Texture>& texture) {
    currentTexture = texture;
    // Inactive renderers are included, so that one switched on later has the right texture too.
    for (const auto& renderer : ballObject->GetAllInChildren<Renderer>(Inactive::Include))
        renderer->OwnMaterial().texture = texture;
}

void Ball::EnableTraceRoute(bool enable) {
    // True only with a renderer, which is why the trace methods use it without asking again.
    traceRoute = enable && traceRouteRenderer;
    if (traceRoute) traceRouteRenderer->points = {Position()};
}

void Ball::SetTraceRouteEndPoint(NodeOf endPoint, TRACE_ROUTE_ENDPOINT_REACH_CALLBACK callback) {
    traceRouteEndPoint = endPoint;
    traceRouteEndPointCallback = std::move(callback);
}

void Ball::AddTracePoint() {
    lastTracePoint = Position();
    traceRouteRenderer->points.push_back(lastTracePoint);
}

void Ball::ExtendTrace() {
    if (!traceRoute ||
        math::SquaredLength(Position() - lastTracePoint) <= MIN_TRACE_POINT_SQR_DISTANCE)
        return;
    // Without an end point the trace has no end.
    if (!traceRouteEndPoint || Utility::IsForward(traceRouteEndPoint, node)) return AddTracePoint();

    // Back onto the plane first, so that the last trace point lies on it.
    node->SetPosition(Utility::ProjectPointOnPlane(traceRouteEndPoint->Position(),
                                                   traceRouteEndPoint->Forward(), Position()));
    AddTracePoint();
    Stop();
    traceRoute = false;
    // The callback may start a new trace or set another end point. So the trace is switched off
    // before the call, and a copy is called, which stays whole if the member is replaced
    // meanwhile.
    if (const auto callback = traceRouteEndPointCallback) callback();
}

}  // namespace game

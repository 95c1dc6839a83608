/*
 * Workshop helpers: a bowling machine that throws a ball, or fakes the throw, over two timed legs,
 * a previewer that rewinds and releases a ball on one path, and projectiles that return to their
 * pool.
 */
#include "engine/input/input.h"
#include "engine/render/line_renderer.h"
#include "game/batting/ball/ball.h"
#include "game/batting/ball/ball_path.h"
#include "game/batting/workshop/ball_shooter.h"
#include "game/batting/workshop/ballpath_simulator.h"
#include "game/batting/workshop/bezier_path_height_manager.h"
#include "game/batting/workshop/bullet_object.h"
#include "game/foundation/util/simple_pool.h"

namespace game {

REGISTER(BallShooter);
REGISTER(BallpathSimulator);
REGISTER(BezierPathHeightManager);
REGISTER(BulletObject);

// Both kinds of shot start here, so the ball is stopped and put back first. At the default `speed`
// it pitches after 0.5 seconds and reaches the target after 1.
void BallShooter::Load() {
    ball->Stop();
    ball->SetPosition(ballPosition->Position());
    ball->SetDestination(Ball::TargetsToDestinations({{pitch, speed}, {target, speed}}));
    ball->Reset();
    ball->EnableTrail(true);
}

Ref<Ball> BallShooter::Shoot() {
    constexpr float kCatchHeight = 20;
    Load();
    ball->Throw(PlayerType::Bowler);
    Vec3 landing, catching;
    ball->PredictBallLandingPosition(landing, catching, kCatchHeight, linerenderer);
    return ball;
}

Ref<Ball> BallShooter::FakeShoot() {
    Load();
    ball->FakeThrow(PlayerType::Bowler);
    return ball;
}

void BallpathSimulator::Rewind() {
    Ball_->FollowBallPath(Ballpath, PlayerType::None, Ballpath->BallOrigin(), false);
}

void BallpathSimulator::Update() {
    if (input::KeyHeld("R")) {
        Rewind();
        // Set again on each frame that R is held, after the rewind, so the ball waits for Space.
        Ball_->stopped = true;
    }
    if (input::KeyPressed("Space")) Ball_->stopped = false;
}

// `OnDisable` cancels this call, so a bullet pooled early by a hit does not carry the old timer
// into its next flight.
void BulletObject::OnEnable() {
    constexpr float kLongestFlightSeconds = 5;
    Invoke("PoolBullet", kLongestFlightSeconds);
}

void BulletObject::PoolBullet() {
    SimplePoolHelper::Pool(node, "Bullets");
}

}  // namespace game

/*
 * Registers four helpers of the ball and moves three of them: the shadow and the follower copy its
 * position, while the indicator only turns itself.
 */
#include "engine/ui/image.h"
#include "game/batting/ball/ball_catch_point.h"
#include "game/batting/ball/ball_follower.h"
#include "game/batting/ball/ball_indicator.h"
#include "game/batting/ball/ball_shadow.h"

namespace game {

REGISTER(BallCatchPoint);
REGISTER(BallFollower);
REGISTER(BallIndicator);
REGISTER(BallShadow);

void BallIndicator::Enable(bool value) {
    enable = value;
    image->SetEnabled(value);
}

void BallIndicator::FixedUpdate() {
    constexpr float kDegreesPerSecond = 500;
    if (enable && rotate) node->Rotate({0, 0, kDegreesPerSecond * Time::Delta()});
}

void BallShadow::LateUpdate() {
    constexpr float kHeightPerWidth = 10, kAboveGround = 0.05f;
    const Vec3 position = ball->Position();
    // Shown only while the ball hangs from no other node.
    blot->SetActive(!ball->Parent());
    // A height of 5 gives a scale of 1, 15 gives 1.5, and from 20 upwards it stays 2.
    node->SetLocalScale(Vec3(math::Clamp(position.y / kHeightPerWidth, 1.0f, 2.0f)));
    node->SetPosition({position.x, kAboveGround, position.z});
    node->SetRotation({});
}

void BallFollower::Update() {
    node->SetPosition(Ball_->Position());
    node->SetEulerAngles({90, 0, 0});
}

}  // namespace game

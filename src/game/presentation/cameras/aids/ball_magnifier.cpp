/*
 * Enlarges the ball's model with distance so that it fills at least `leastShare` of the picture's
 * height, and widens the trail by the same factor.
 */
#include "game/presentation/cameras/aids/ball_magnifier.h"

#include "engine/camera/camera.h"
#include "engine/render/trail_renderer.h"
#include "game/batting/ball/ball.h"

namespace game {

REGISTER(BallMagnifier);

void BallMagnifier::Awake() {
    // The scene's width is kept because every frame multiplies it afresh; scaling the current
    // width would compound.
    trailWidth = trail->startWidth;
}

void BallMagnifier::LateUpdate() {
    float scale = 1;
    const Ref<Camera> camera = Camera::Main();
    // A ball with a parent node counts as held, and keeps its true size.
    const bool isInHand = ball->node->Parent() != nullptr;
    if (camera && !isInHand) {
        const float distance = math::Distance(camera->node->Position(), ball->Position());
        // With a half extent of 75 units, 2 * 75 * 0.012 / 0.9 gives a scale of 2. At 30 units it
        // gives 0.8, which the floor raises to 1, so a near ball is never shrunk.
        scale = std::max(1.0f, 2 * camera->HalfExtentAt(distance).y * leastShare / diameter);
    }
    node->SetLocalScale(Vec3(scale));
    trail->startWidth = trailWidth * scale;
}

}  // namespace game

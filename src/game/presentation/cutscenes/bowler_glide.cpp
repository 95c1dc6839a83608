/*
 * Sets the node at an offset from the bowler, after which each frame takes it a small share
 * further towards the target that Begin stored.
 */
#include "game/presentation/cutscenes/bowler_glide.h"

#include "game/bowling_fielding/bowling/bowler.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/presentation/cameras/camera_pose.h"

namespace game {

REGISTER(BowlerCelebrationCamAnim);

void BowlerGlide::Begin(const Move& move) {
    node->SetPosition(bowlingController->bowler->node->Position() + move.start);
    node->SetEulerAngles({0, move.yaw, 0});
    // Measured from the position just set, so the order matters: a start x of 18 with a slide of
    // -22 ends at x -4 from the bowler.
    TargetPos = node->Position() + kRight * move.slide;
    TargetRot = math::Euler(0, move.yaw + move.turn, 0);
}

void BowlerGlide::Update() {
    if (lerp >= 1) return;
    const float share = lerp * 0.5f * Time::Delta();
    Approach(*node, TargetPos, share);
    node->SetRotation(math::Slerp(node->Rotation(), TargetRot, share));
}

void BowlerCelebrationCamAnim::OnEnable() {
    static const std::array<Move, 2> kMoves{
        {{{18, 10, 61}, 195, -22, -20}, {{-6, 10, 60}, 175, 0, 0}}};
    Begin(Random().Pick(kMoves));
}

}  // namespace game

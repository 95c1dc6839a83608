/*
 * Sets a heading to its hidden start and animates it from there, with all parts starting together
 * and each ending in its own time.
 */
#include "game/home/rewards/level_up/underlined_heading.h"

namespace game {
namespace {

constexpr float kSquareStartScale = 5;
constexpr float kSquareDegrees = 50;

}  // namespace

void UnderlinedHeading::Reset() const {
    staging::SetScaleX(stroke, 0);
    text->SetAlpha(0);
    for (const Ref<ui::Graphic>& square : squares) {
        square->node->SetLocalScale(Vec3(kSquareStartScale));
        staging::SetTurn(square, 0);
        square->SetAlpha(0);
    }
}

void UnderlinedHeading::Play() const {
    tween::ScaleX(stroke, 1, strokeAnimSpeed);
    tween::Fade(text, 1, challengeResultAppearSpeed);
    for (const Ref<ui::Graphic>& square : squares) {
        // By default the square reaches full size after 0.8 s but goes on turning and fading in
        // until 1.5 s, as those two share a duration.
        tween::Scale(square, 1.0f, squareScaleSpeed);
        tween::LocalRotate(square, {0, 0, kSquareDegrees}, squareRotateSpeed);
        tween::Fade(square, 1, squareRotateSpeed);
    }
}

}  // namespace game

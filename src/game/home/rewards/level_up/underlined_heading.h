#pragma once

#include "game/home/motion/staging.h"

namespace game {

/// A heading that fades in over a growing stroke, between two squares that spin into place.
struct UnderlinedHeading {
    Ref<Node> stroke;
    Ref<ui::Graphic> text;
    staging::Graphics squares;
    float strokeAnimSpeed = 1.2f, squareRotateSpeed = 1.5f, squareScaleSpeed = 0.8f;
    float challengeResultAppearSpeed = 2;

    void Reset() const;
    void Play() const;

    REFLECT(UnderlinedHeading, stroke, text, squares, strokeAnimSpeed, squareRotateSpeed,
            squareScaleSpeed, challengeResultAppearSpeed);
};

}  // namespace game

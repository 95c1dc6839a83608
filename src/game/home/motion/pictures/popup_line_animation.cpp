/*
 * Shifts the image's texture window a little each frame, by elapsed time, so the scroll keeps its
 * pace at any frame rate.
 */
#include "game/home/motion/pictures/popup_line_animation.h"

#include "engine/ui/raw_image.h"

namespace game {
namespace {

constexpr float kFurthestOffset = 20;

}  // namespace

REGISTER(PopupLine_Animation);

void PopupLine_Animation::Update() {
    Vec2& offset = rawImage_Lines->uvOffset;
    // At a speed of 1 the offset grows by 0.1 a second, so x takes 200 seconds to get from 0 to
    // 20.
    offset += Vec2(xSpeed, ySpeed) * Time::Delta() / 10.0f;
    if (offset.x > kFurthestOffset) offset = Vec2(0);
    rawImage_Lines->uvSize = windowSize;
}

}  // namespace game

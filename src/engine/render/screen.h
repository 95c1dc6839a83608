#pragma once

#include "engine/core/math.h"

namespace engine {

/// The surface that the game is shown on, in pixels; the origin is its bottom left corner.
class Screen {
public:
    struct Area {
        Vec2 min, max;

        Vec2 Size() const { return max - min; }
    };

    static int Width() { return width; }
    static int Height() { return height; }
    static Vec2 Size() { return Vec2(width, height); }
    static float Aspect() { return Size().x / Size().y; }
    /// The part that no notch or rounded corner hides.
    static Area SafeArea() { return {{insets.x, insets.w}, Size() - Vec2(insets.z, insets.y)}; }

    /// For the window. `hidden` is the pixels lost at the left, top, right and bottom.
    static void Resize(int newWidth, int newHeight, Vec4 hidden = Vec4(0)) {
        width = std::max(newWidth, 1);
        height = std::max(newHeight, 1);
        insets = hidden;
    }

private:
    static inline int width = 1280, height = 720;
    static inline Vec4 insets{0};
};

}  // namespace engine

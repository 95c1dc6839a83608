#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/scene/node.h"

namespace engine {

class Texture;

/// Looks along its node's forward axis. Every running camera draws, the lowest `depth` first.
class Camera : public Component {
public:
    enum class Clear { Sky, Color, Depth };

    /// From the top of the view to its bottom, in degrees.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the height of an orthographic view.
    float orthographicSize = 5;
    float nearClip = 2, farClip = 8000;
    int depth = 0;
    Clear clear = Clear::Sky;
    Color background = kBlack;
    /// A bit for each layer that it sees.
    int layers = ~0;
    /// Left, bottom, width and height, as shares of the screen.
    Vec4 viewport{0, 0, 1, 1};
    /// In pixels. When set, it draws into `Target()` and not on the screen.
    Vec2 targetSize{0};

    /// The running camera tagged "MainCamera", else the topmost on the screen; may be unset.
    static Ref<Camera> Main();

    /// Null for a camera that draws on the screen.
    const std::shared_ptr<Texture>& Target();
    float Aspect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    // Viewport points run from (0, 0) at the bottom left to (1, 1); screen points are pixels from
    // the same corner. In both, z is the distance in front of the camera.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    Ray ScreenPointToRay(Vec2 point) const;
    /// Half the width and height of the view, that far in front.
    Vec2 HalfExtentAt(float distance) const;
    /// The pixels that it draws: left, bottom, width and height.
    Vec4 PixelArea() const;

private:
    void Awake() override;
    bool HasTarget() const { return targetSize.x >= 1 && targetSize.y >= 1; }

    std::shared_ptr<Texture> target;

    REFLECT(Camera, fieldOfView, orthographic, orthographicSize, nearClip, farClip, depth, clear,
            background, layers, viewport, targetSize);
};

}  // namespace engine

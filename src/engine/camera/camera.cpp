/*
 * Converts points between the world, the viewport and the screen, and supplies the matrices and
 * the texture that a camera draws with. `HalfExtentAt` describes the lens for both the projection
 * and the conversions, so a picked point agrees with the picture. `PixelArea` likewise serves the
 * aspect and the screen points. `Awake` puts each camera in the render system's list, from which
 * `Main` picks.
 */
#include "engine/camera/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"

namespace engine {

REGISTER(Camera);

void Camera::Awake() {
    World::Get<RenderSystem>().cameras.push_back(this);
}

Ref<Camera> Camera::Main() {
    Ref<Camera> topmost;
    for (const Ref<Camera>& camera : World::Get<RenderSystem>().cameras) {
        if (!camera || !camera->IsRunning() || camera->HasTarget()) continue;
        if (camera->node->tag == "MainCamera") return camera;
        // On equal depth the later one in the list wins.
        if (!topmost || camera->depth >= topmost->depth) topmost = camera;
    }
    return topmost;
}

const std::shared_ptr<Texture>& Camera::Target() {
    const glm::ivec2 size = targetSize;
    if (!HasTarget()) {
        target.reset();
    } else if (!target || size != glm::ivec2(target->Width(), target->Height())) {
        // A change of size makes a new texture; whoever still shares the old one keeps it.
        target = std::make_shared<Texture>(size.x, size.y);
        target->SetMipmaps(false);
        target->SetWrap(Texture::Wrap::Clamp);
    }
    return target;
}

Vec4 Camera::PixelArea() const {
    if (HasTarget()) return Vec4(0, 0, targetSize);
    return glm::round(viewport * Vec4(Screen::Size(), Screen::Size()));
}

float Camera::Aspect() const {
    const Vec4 area = PixelArea();
    // Sides count as at least one pixel, so an empty area cannot divide by zero.
    return std::max(area.z, 1.0f) / std::max(area.w, 1.0f);
}

Vec2 Camera::HalfExtentAt(float distance) const {
    const float halfAngle = math::Clamp(fieldOfView, 0.1f, 179.0f) * math::kDegToRad / 2;
    return Vec2(Aspect(), 1) * (orthographic ? orthographicSize : distance * std::tan(halfAngle));
}

Mat4 Camera::ViewMatrix() const {
    // Takes away the position first, then undoes the rotation. The node's scale plays no part.
    return glm::translate(glm::mat4_cast(glm::inverse(node->Rotation())), -node->Position());
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfExtentAt(nearClip);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 seen = ViewMatrix() * Vec4(world, 1);
    // Behind the camera z is negative, and so is a perspective extent, which mirrors the point:
    // check z before using x and y.
    const Vec2 half = HalfExtentAt(seen.z);
    // A perspective view has no extent at distance 0, so the middle is returned there. With a half
    // width of 8, x = 4 gives 4 / 8 / 2 + 0.5 = 0.75.
    return Vec3(half.y == 0 ? Vec2(0.5f) : Vec2(seen) / half / 2.0f + 0.5f, seen.z);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 point = WorldToViewportPoint(world);
    const Vec4 area = PixelArea();
    return {area.x + point.x * area.z, area.y + point.y * area.w, point.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    const Vec3 seen((Vec2(point) * 2.0f - 1.0f) * HalfExtentAt(point.z), point.z);
    return node->Position() + node->Rotation() * seen;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    const Vec4 area = PixelArea();
    return ViewportToWorldPoint(
        {(point.x - area.x) / area.z, (point.y - area.y) / area.w, point.z});
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    // Starting on the near plane suits both lenses: orthographic rays run parallel, perspective
    // ones fan out.
    const Vec3 origin = ScreenToWorldPoint(Vec3(point, nearClip));
    return {origin, math::Normalized(ScreenToWorldPoint(Vec3(point, farClip)) - origin)};
}

}  // namespace engine

/*
 * Fits a root canvas to the screen, when it is enabled and again in each frame, by setting its
 * rectangle, scale and position. Canvases in the world or inside another are left as they are.
 */
#include "engine/ui/canvas.h"

#include "engine/render/screen.h"
#include "engine/ui/runtime/ui_system.h"

namespace engine::ui {

REGISTER(Canvas);

constexpr float kSquareDegrees = 0.1f;

bool Canvas::IsRoot() const {
    // The search starts at the parent, so the canvas does not find itself.
    return !node->Parent() || !node->Parent()->GetInParent<Canvas>();
}

float Canvas::ScaleFactor() const {
    const Vec2 ratio = Screen::Size() / reference;
    // The smaller ratio wins: 2400 x 1080 pixels against 1920 x 1080 give 1.25 and 1, so the scale
    // is 1 and the canvas becomes 2400 units wide.
    return std::min(ratio.x, ratio.y);
}

void Canvas::OnEnable() {
    World::Get<UiSystem>().Add(*this);
    FitToScreen();
}

void Canvas::FitToScreen() {
    if (inWorld || !IsRoot()) return;
    const Ref<Rect> rect = GetRect();
    const Vec3 scale(ScaleFactor()), center(Screen::Size() * 0.5f, 0);
    const Vec2 size = Screen::Size() / scale.x;
    // It faces the screen squarely, however its parent is turned.
    if (math::Angle(node->Rotation(), Quat()) > kSquareDegrees) node->SetRotation(Quat());
    // Writes nothing while everything still fits, as in most frames.
    if (rect->Size() == size && node->LocalScale() == scale && node->Position() == center) return;
    rect->SetAnchors({}, {});
    rect->SetPivot(Vec2(0.5f));
    rect->SetSizeDelta(size);
    node->SetLocalScale(scale);
    node->SetPosition(center);
}

}  // namespace engine::ui

#include "game/offline_modes/tutorial/tutorial_arrow_handler.h"

namespace game {
namespace {

constexpr float kBounceSeconds = 0.25f;

struct Stand {
    /// Anticlockwise; unturned, the picture points up.
    float degrees;
    /// Which way from the target it stands, and bounces. The bounce keeps real time, so that it
    /// goes on while the tutorial holds the match in slow motion.
    Vec2 away;
};

/// By `ArrowType`. The diagonals lean a little off 45 degrees, as the hand is drawn.
constexpr Stand kStands[] = {{},           {270, {-1, 0}}, {180, {0, 1}}, {90, {1, 0}},
                             {0, {0, -1}}, {235, {-1, 1}}, {135, {1, 1}}, {305, {-1, -1}},
                             {45, {1, -1}}};

}  // namespace

REGISTER(TutorialArrowHandler);

void TutorialArrowHandler::UpdateArrowPointer(ArrowType arrowType, Ref<Node> pointedObj,
                                              float arrowPositionFactor) {
    currentArrowPointerType = arrowType;
    target = pointedObj;
    positionFactor = arrowPositionFactor;
    SetActive(arrowType != ArrowType::None && target);
}

ui::Box TutorialArrowHandler::Reach() const {
    if (!node->ActiveInHierarchy() || !target) return {};
    const ui::Box now = ui::Rect::Of(node)->ScreenBox();
    const Vec2 half = now.Size() / 2.0f, far = restCentre + bounceOut;
    return ui::Box{restCentre - half, restCentre + half}.Union({far - half, far + half});
}

void TutorialArrowHandler::LateUpdate() {
    if (!target) return SetActive(false);
    const Stand& stand = kStands[static_cast<int>(currentArrowPointerType)];
    const Vec3 scale = target->LocalScale();
    node->SetLocalScale(scale);
    node->SetLocalEulerAngles({0, 0, stand.degrees});

    // Both sizes in screen pixels: the arrow's at the target's scale, under the arrow's parent.
    const float toScreen = node->Parent()->WorldScale().x;
    const ui::Box box = ui::Rect::Of(target)->ScreenBox();
    const Vec2 arrowSize = ui::Rect::Of(node)->Size() * Vec2(scale) * toScreen;
    const float bounce = math::PingPong(static_cast<float>(Time::RealNow()) / kBounceSeconds, 1);
    restCentre = box.Center() + stand.away * (arrowSize + box.Size()) / positionFactor;
    bounceOut = stand.away * arrowAnimationOffset * Vec2(scale) * toScreen;
    node->SetPosition(Vec3(restCentre + bounceOut * bounce, 0));
}

}  // namespace game

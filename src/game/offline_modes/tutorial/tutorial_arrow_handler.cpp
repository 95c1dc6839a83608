#include "game/offline_modes/tutorial/tutorial_arrow_handler.h"

namespace game {
namespace {

constexpr float kBounceSeconds = 0.25f;

struct Stand {
    float degrees;
    Vec2 away;
};

/// By `ArrowType`.
constexpr Stand kStands[] = {{}, {270, {-1, 0}}, {180, {0, 1}}, {90, {1, 0}}, {0, {0, -1}}};

}  // namespace

REGISTER(TutorialArrowHandler);

void TutorialArrowHandler::UpdateArrowPointer(ArrowType arrowType, Ref<Node> pointedObj) {
    currentArrowPointerType = arrowType;
    target = pointedObj;
    SetActive(arrowType != ArrowType::None && target);
}

void TutorialArrowHandler::LateUpdate() {
    if (!target) return SetActive(false);
    const Stand& stand = kStands[static_cast<int>(currentArrowPointerType)];
    const ui::Box box = ui::Rect::Of(target)->ScreenBox();
    const float bounce = math::PingPong(static_cast<float>(Time::RealNow()) / kBounceSeconds, 1) *
                         arrowAnimationOffset;
    const float reach =
        (ui::Rect::Of(node)->Height() / 2 + bounce) * node->Parent()->WorldScale().x;
    node->SetLocalEulerAngles({0, 0, stand.degrees});
    node->SetPosition(Vec3(box.Center() + stand.away * (box.Size() / 2.0f + reach), 0));
}

}  // namespace game

#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/rect.h"
#include "game/prelude.h"

namespace game {

/// The side or corner of its target at which the arrow stands.
enum class ArrowType { None, Left, Top, Right, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

/// The hand that bounces beside what the tutorial wants pressed. Its picture points up.
class TutorialArrowHandler : public Behaviour {
public:
    /// `None`, or no target, hides it. The arrow takes the target's scale and stands edge to edge
    /// with it, `arrowPositionFactor` 2 putting it just beside; it follows the target from then on.
    void UpdateArrowPointer(ArrowType arrowType, Ref<Node> pointedObj,
                            float arrowPositionFactor = kEdgeToEdge);

    static constexpr float kEdgeToEdge = 2;

    /// Where on the screen it goes in its whole bounce; empty while it is hidden.
    ui::Box Reach() const;

private:
    void LateUpdate() override;

    /// The length of the bounce, in the arrow's own units: it grows with the arrow's scale.
    float arrowAnimationOffset = 100;
    ArrowType currentArrowPointerType{};
    Ref<Node> target;
    float positionFactor = kEdgeToEdge;
    /// On the screen: where it stands beside the target, and how far it bounces away from there.
    Vec2 restCentre{}, bounceOut{};

    REFLECT(TutorialArrowHandler, arrowAnimationOffset);
};

}  // namespace game

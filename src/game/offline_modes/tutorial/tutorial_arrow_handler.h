#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/rect.h"
#include "game/prelude.h"

namespace game {

/// The side of its target on which the arrow stands.
enum class ArrowType { None, Left, Top, Right, Bottom };

/// The hand that bounces beside what the tutorial wants pressed. Its picture points up.
class TutorialArrowHandler : public Behaviour {
public:
    /// `None`, or no target, hides it.
    void UpdateArrowPointer(ArrowType arrowType, Ref<Node> pointedObj);

private:
    void LateUpdate() override;

    /// The length of the bounce, in canvas units.
    float arrowAnimationOffset = 60;
    ArrowType currentArrowPointerType{};
    Ref<Node> target;

    REFLECT(TutorialArrowHandler, arrowAnimationOffset);
};

}  // namespace game

#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Swells whichever of the home screen's large buttons lies under the mouse.
class NftMode_MouseOver : public Behaviour {
private:
    void Update() override;
    void OnDisable() override;
    void Hover(const Ref<Node>& button);

    std::vector<Ref<Node>> buttons;
    float hoverScale = 1.03f;
    Ref<Node> hovered;
    Vec2 lastPointer;

    REFLECT(NftMode_MouseOver, buttons, hoverScale);
};

}  // namespace game

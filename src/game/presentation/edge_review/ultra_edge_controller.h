#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
class Animator;
namespace ui {
class Slider;
}
}  // namespace engine

namespace game {

/// Plays a batsman's shot at the pace of a slider, for looking at an edge frame by frame. Every
/// frame it turns the clip's direction, so that the shot rocks on the spot about the contact.
class UltraEdgeController : public Behaviour {
public:
    void Init();
    void ChangeTimeScale();
    void ToggleSpeed();

private:
    void Update() override { ToggleSpeed(); }

    Ref<Animator> BatsmanAnimator;
    std::string shotAnimStr;
    Ref<ui::Slider> pbtimeScale;

    REFLECT(UltraEdgeController, BatsmanAnimator, shotAnimStr, pbtimeScale, Init, ChangeTimeScale,
            ToggleSpeed);
};

}  // namespace game

#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "game/prelude.h"

namespace game {

/// A message over the match that goes away by itself.
class PopUp : public Behaviour {
public:
    void Show(std::string message);

private:
    void Hide() { SetActive(false); }

    float showTime = 2;
    Ref<Animator> animator;
    std::string showAnimStr;
    Ref<ui::Label> msg;

    REFLECT(PopUp, showTime, animator, showAnimStr, msg, Show, Hide);
};

}  // namespace game

#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/prelude.h"

namespace game {

/// A player's name plate: each time it is shown it wipes in, and then its texts appear.
class IntroWcUIAnimation : public Behaviour {
private:
    void OnEnable() override;

    Ref<ui::Image> img;
    float animationDuration = 0.3f;
    Ref<ui::Label> PlayerName, PlayerDescription;
    tween::Sequence entrance;

    REFLECT(IntroWcUIAnimation, img, animationDuration, PlayerName, PlayerDescription);
};

}  // namespace game

#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "game/prelude.h"

namespace game {

/// A kit bag leaps up and lands in its slot, whose marks then appear.
class KitbagSlot_Animation : public Behaviour {
public:
    void Start_Animation(Ref<ui::Image> kitbag);

private:
    Ref<ui::Group> lockedMarks;
    tween::Sequence landing;

    REFLECT(KitbagSlot_Animation, lockedMarks, Start_Animation);
};

}  // namespace game

#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "game/prelude.h"

namespace game {

/// Names the ground and the contest, under the opening shot.
class VenueCaption : public Behaviour {
private:
    void OnEnable() override;

    Ref<ui::Label> ground, contest;

    REFLECT(VenueCaption, ground, contest);
};

}  // namespace game

#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "game/prelude.h"
#include "game/tournaments/records/tournament.h"

namespace game {

/// Names the ground and the contest, under the opening shot.
class VenueCaption : public Behaviour {
public:
    /// What the caption calls the match: its tournament, or the mode of play whose road it is on.
    static std::string Contest(const Tournament& pot);

private:
    void OnEnable() override;

    Ref<ui::Label> ground, contest;

    REFLECT(VenueCaption, ground, contest);
};

}  // namespace game

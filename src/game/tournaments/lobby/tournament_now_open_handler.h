#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Lets a badge draw the eye for as long as the user is new to tournaments.
class TournamentNowOpenHandler : public Behaviour {
private:
    void OnEnable() override;

    Ref<Behaviour> animation;

    REFLECT(TournamentNowOpenHandler, animation);
};

}  // namespace game

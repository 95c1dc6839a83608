#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

class RunEffectsAnim;

/// The result banner on its own, for as long as its scene lasts. It starts as a victory.
class VictoryDefeatAnimations : public Behaviour {
public:
    void Victory() { Play(true); }
    void Defeat() { Play(false); }

private:
    void Start() override { Victory(); }
    void Play(bool won);

    Ref<RunEffectsAnim> banner;

    REFLECT(VictoryDefeatAnimations, banner, Victory, Defeat);
};

}  // namespace game

#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Lets off fireworks behind the home screen, at any graphics quality but the lowest.
class Homescreen_VFXFirework_Controller : public Behaviour {
public:
    void Check_CanPlayEffect();
    void Fire_Next_Cracker_bro();
    /// The first firework is drawn far less often than the others.
    int Get_RandomIndex();

private:
    void Awake() override { Check_CanPlayEffect(); }
    void OnEnable() override;

    /// Each plays when it is shown.
    std::vector<Ref<Node>> go_Firecrackers;
    /// Seconds between two; `maxGap` is excluded.
    int minGap = 1, maxGap = 4;
    int randomenessIntensity = 10;
    RandomGenerator random;

    REFLECT(Homescreen_VFXFirework_Controller, go_Firecrackers, minGap, maxGap,
            randomenessIntensity, Check_CanPlayEffect, Fire_Next_Cracker_bro);
};

}  // namespace game

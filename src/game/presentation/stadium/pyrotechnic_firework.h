#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Shows a firework for two seconds: at each tap, or in a match for each six.
class Pyrotechnic_Firework : public Behaviour {
public:
    enum class Cue { Tap, Six };

    Routine TriggerFirework();

private:
    void Start() override;
    void Update() override;

    Ref<Node> FireworkFX;
    Cue cue = Cue::Tap;

    REFLECT(Pyrotechnic_Firework, FireworkFX, cue, TriggerFirework);
};

}  // namespace game

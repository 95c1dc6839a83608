#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Describes a bat in a scene, in the words of a bat card.
class BatCardProperty : public Behaviour {
public:
    std::string bat, player_1_grip_color, player_1_name, player_2_grip_color, player_2_name;

    REFLECT(BatCardProperty, bat, player_1_grip_color, player_1_name, player_2_grip_color,
            player_2_name);
};

}  // namespace game

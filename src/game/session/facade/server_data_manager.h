#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

struct BatProperties {
    std::string Name;
    float Power = 0;
    float OutValue = 0;
    float DoubleXpower = 0;
    float SwipeAngleDeviation = 0;

    REFLECT(BatProperties, Name, Power, OutValue, DoubleXpower, SwipeAngleDeviation);
};

/// The earlier game's list of bat values. The live game takes them from the bat card.
class ServerDataManager : public Behaviour {
public:
    std::vector<BatProperties> ServerBatData;

    REFLECT(ServerDataManager, ServerBatData);
};

}  // namespace game

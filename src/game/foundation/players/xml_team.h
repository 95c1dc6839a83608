#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Names a team in a scene.
class XMLTeam : public Behaviour {
public:
    std::string id, name;

    REFLECT(XMLTeam, id, name);
};

class XMLTeamContainer : public Behaviour {
public:
    std::vector<Ref<XMLTeam>> teams;

    REFLECT(XMLTeamContainer, teams);
};

}  // namespace game

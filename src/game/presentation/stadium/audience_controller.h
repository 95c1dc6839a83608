#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Stands copies of a figure at random on the ground under this node's collider.
class AudienceController : public Behaviour {
private:
    void Start() override;

    Ref<Node> peopleObj;
    int totalRowsPeopleToCreate = 100;

    REFLECT(AudienceController, peopleObj, totalRowsPeopleToCreate);
};

}  // namespace game

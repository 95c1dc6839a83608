#pragma once

#include <set>

#include "engine/physics/layer_mask.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// A trigger over one crease, which knows whether any part of a batsman is inside.
class CreaseDetector : public Behaviour {
public:
    /// When the crease last stopped, and last began, being empty.
    double batsmanEnterTime = 0, batsmanExitTime = 0;

    bool IsBatsmanInside() const { return !partsInside.empty(); }

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    LayerMask batsmanLayer;
    std::vector<std::string> partTags{"Body", "Bat", "LeftArm", "RightArm", "LeftLeg", "RightLeg"};

    std::set<std::string> partsInside;
    /// He starts inside, and that entry is not timed.
    bool batsmanEnterTimeLogged = true;

    REFLECT(CreaseDetector, batsmanLayer, partTags);
};

}  // namespace game

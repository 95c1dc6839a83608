#pragma once

#include "engine/scene/behaviour.h"
#include "game/bowling_fielding/fielding/fielding_enums.h"
#include "game/prelude.h"

namespace game {

class BattingController;
class VEK_FielderController;

/// One formation: the named position of each fielder. Its children, if any, mark the positions.
class SingleFieldingProfileController : public Behaviour {
public:
    /// Its place among its siblings, and so in the manager's list.
    int ProfileID = 0;
    std::vector<FieldingPositions> positions;

    /// The middle of the pitch for a value that is no position.
    static Vec3 PointOf(FieldingPositions position, bool isBatsmanLeftHanded);
    /// For the batsman who is in. A fielder that is given is told his position.
    Vec3 GetFielderPositionByEnum(FieldingPositions position,
                                  VEK_FielderController* fielder = nullptr) const;
    Vec3 GetFielderPosition(int fielderId, VEK_FielderController* fielder) const {
        return GetFielderPositionByEnum(positions.at(fielderId), fielder);
    }
    void SetFieldersBasedOnEnum();

private:
    void OnEnable() override;

    Ref<BattingController> battingController;

    REFLECT(SingleFieldingProfileController, positions, battingController);
};

}  // namespace game

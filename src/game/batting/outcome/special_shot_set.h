#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"

namespace game {

/// One special shot, and how often the batsman may still play it.
struct DropShotsProperty {
    std::string Shotname;  ///< The animation's name; up to the first "_" it is the shot's id.
    int minAngle = 0, maxAngle = 0, count = 0, overCount = 0;
    std::vector<std::string> PitchValues;  ///< Bonuses by pitch, such as "green-10".
    std::string NftShotName, NftShotId;
    int shotDirection = 0;

    REFLECT(DropShotsProperty, Shotname, minAngle, maxAngle, count, overCount, PitchValues,
            NftShotName, NftShotId, shotDirection);
};

/// The special shots of a match. The batting controller is one of these; the session store finds
/// it in the scene and marks the shots that the user's cards unlock.
class SpecialShotSet {
public:
    virtual ~SpecialShotSet() = default;

    /// The list in force, the full set, and a set for trying shots out.
    std::vector<DropShotsProperty> dropShotProperty, defaultProperty, testproperty;
};

}  // namespace game

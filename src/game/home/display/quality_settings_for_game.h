#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// The graphics quality: a stored level from 1 to 5 that sets the renderer's quality and the
/// switches in `GameData`. The settings offer 1, 3 and 4; 0 is none yet.
class QualitySettingsForGame : public Behaviour {
public:
    static constexpr int kLow = 1, kMedium = 3, kHigh = 4;

    static int StoredLevel();
    /// The highest of the three that the device's memory allows.
    static int HighestLevel();

    /// Stores and applies a level.
    static void SetPropertiesBasedOnRAM(int level);
    /// The same, if it is not the stored one.
    static void SetQualityValue(int level);
    /// The level of the first run: the highest that the memory allows, but the lowest on a
    /// desktop whose renderer is software.
    static int FirstLevel();
    /// On the first run, chooses `FirstLevel`; later the player's own choice stands.
    static void Initial_Graphicsetting();
    /// Chooses the highest level whatever is stored, and stores that limit too.
    static void SetInitialQualityValue();

private:
    void Start() override;

    REFLECT(QualitySettingsForGame);
};

}  // namespace game

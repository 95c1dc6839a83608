#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Unlocks the first stadium on the first start after installation.
class FYRGamePrefs : public Behaviour {
public:
    /// The stored flag as it was found: 0 on that first start.
    int IsFreshInstall = 0;

    static void ResetAllPrefs();

private:
    void Start() override;

    REFLECT(FYRGamePrefs);
};

/// Clears the settings that hold for one run of the game only.
class ResetSessionPrefs : public Behaviour {
    void Start() override;

    REFLECT(ResetSessionPrefs);
};

}  // namespace game

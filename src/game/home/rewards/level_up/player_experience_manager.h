#pragma once

#include <optional>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

struct KitBagOpeningResult;

/// Celebrates a level that was reached in the last match, and claims its kit bag.
class PlayerExperience_Manager : public Behaviour {
public:
    void Check_LevelUP();
    void Get_The_VRDLevel_UP_Kitbag();
    /// Without a result, the reward stays due for the next check.
    void On_Successfull_XpLevelUp(const std::optional<KitBagOpeningResult>& result);

private:
    void Start() override;

    bool isRewardInProgress = false;

    REFLECT(PlayerExperience_Manager, Check_LevelUP);
};

}  // namespace game

#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

class SavedGameChecker;

/// The least of the set-up screens: it only offers to resume the saved match of its format.
class TeamSelectionManager : public Behaviour {
public:
    void Init() {}

    Ref<SavedGameChecker> savedGameChecker;

private:
    void Start() override;

    REFLECT(TeamSelectionManager, savedGameChecker, Init);
};

}  // namespace game

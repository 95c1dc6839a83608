#pragma once

#include "engine/scene/behaviour.h"
#include "game/foundation/players/match_player.h"
#include "game/prelude.h"

namespace game {

/// Passes the two bowlers of an over from the selection to the HUD.
class InGameUIManager : public Behaviour {
public:
    using PLAYER_STAT_SHOWN = std::function<void()>;

    /// `callback` runs before this returns.
    void ShowSelectedData(const PLAYER_STAT_SHOWN& callback, const MatchPlayer& selectedBowler,
                          const MatchPlayer& oppoBowler);

private:
    float skillValuePlayer = 0, skillValueOppo = 0;

    REFLECT(InGameUIManager, skillValuePlayer, skillValueOppo);
};

}  // namespace game

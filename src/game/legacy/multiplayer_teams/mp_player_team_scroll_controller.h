#pragma once

#include "game/legacy/quick_match/qm_team_scroll_controller.h"

namespace game {

class MultiPlayerMatchManager;

/// The older multiplayer screen's list of the teams of one team type, from the team database;
/// its cells are larger than the quick match's, and it keeps its inertia.
class MPPlayerTeamScrollController : public QMTeamScrollController {
public:
    static constexpr float kMPCellSize = 200;

    float GetCellViewSize(ui::RecyclingList&, int) override { return kMPCellSize; }

    Ref<MultiPlayerMatchManager> multiPlayerMatchManager;

protected:
    void OnCellFilled() override;

    REFLECT_DERIVED(MPPlayerTeamScrollController, QMTeamScrollController, multiPlayerMatchManager);
};

}  // namespace game

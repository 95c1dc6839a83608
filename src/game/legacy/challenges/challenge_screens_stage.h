#pragma once

#include <optional>

#include "engine/ui/label.h"
#include "game/legacy/challenges/challenge_start.h"

namespace game {

class EndChallengeScreen;

/// Shows the challenge screens of the single-player game with a challenge of the challenge
/// database: the one before its match, and the end of one that was won or lost, with fixed runs
/// (`--scene Staged/ChallengeScreens`), or lost with no energy left to restart it. A restart with
/// energy plays the challenge from its squads. In play, `ChallengeMatchEnd` opens the end.
class ChallengeScreensStage : public ChallengeStart {
public:
    void ShowStagedBegin();
    void ShowEnd(bool success);
    /// The lost end with the energy spent, so that RESTART finds none. The player's own energy
    /// comes back with the stage's buttons, or when the stage is left.
    void ShowOutOfEnergy();

private:
    void Start() override;
    void OnDestroy() override { GiveEnergyBack(); }
    void OnBegun() override { ShowStage(); }
    void ShowStage();
    void GiveEnergyBack();

    Ref<EndChallengeScreen> end;
    /// The end's line of the runs made against the runs asked for.
    Ref<ui::Label> runsLine;
    /// The stage's own buttons, out of the way while a screen is up.
    Ref<Node> stage;
    int runsWon = 0, runsLost = 0;
    /// The player's energy while the stage shows none.
    std::optional<int> heldEnergy;

    REFLECT_DERIVED(ChallengeScreensStage, ChallengeStart, end, runsLine, stage, runsWon, runsLost,
                    ShowStagedBegin, ShowEnd, ShowOutOfEnergy);
};

}  // namespace game

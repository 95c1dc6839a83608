#pragma once

#include "game/legacy/challenges/challenge_start.h"

namespace game {

class EndChallengeScreen;

/// Shows the challenge screens of the single-player game with a challenge of the challenge
/// database: the one before its match, and the end of one that was won or lost, with fixed runs
/// (`--scene Staged/ChallengeScreens`). In play, `ChallengeMatchEnd` opens the end.
class ChallengeScreensStage : public ChallengeStart {
public:
    void ShowStagedBegin();
    void ShowEnd(bool success);

private:
    void Start() override;
    void OnBegun() override { ShowStage(); }
    void ShowStage() { stage->SetActive(true); }

    Ref<EndChallengeScreen> end;
    /// The stage's own buttons, out of the way while a screen is up.
    Ref<Node> stage;
    int runsWon = 0, runsLost = 0;

    REFLECT_DERIVED(ChallengeScreensStage, ChallengeStart, end, stage, runsWon, runsLost,
                    ShowStagedBegin, ShowEnd);
};

}  // namespace game

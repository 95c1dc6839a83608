#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

class BeginChallengeScreen;
class EndChallengeScreen;
class XMLGamePlayers;

/// Shows the challenge screens of the single-player game as a challenge would open them, with
/// teams of the challenge database: the one before its match, and the end of one that was won
/// or lost. Nothing in play opens them (`--scene Staged/ChallengeScreens`).
class ChallengeScreensStage : public Behaviour {
public:
    void ShowBegin();
    void ShowEnd(bool success);

private:
    void Start() override;
    void ShowStage() { stage->SetActive(true); }

    Ref<BeginChallengeScreen> begin;
    Ref<EndChallengeScreen> end;
    Ref<XMLGamePlayers> xmlGamePlayers;
    /// The stage's own buttons, out of the way while a screen is up.
    Ref<Node> stage;
    int challengeNumber = 1, target = 0, overs = 1, difficulty = 1, runsWon = 0, runsLost = 0;
    std::string playerTeamType = "ODI", playerTeamId, oppoTeamType = "ODI", oppoTeamId;

    REFLECT(ChallengeScreensStage, begin, end, xmlGamePlayers, stage, challengeNumber, target,
            overs, difficulty, runsWon, runsLost, playerTeamType, playerTeamId, oppoTeamType,
            oppoTeamId, ShowBegin, ShowEnd);
};

}  // namespace game

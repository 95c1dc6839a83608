#pragma once

#include "engine/scene/behaviour.h"
#include "game/multiplayer/match/match_end_screen.h"
#include "game/prelude.h"

namespace engine::ui {
class Label;
}

namespace game {

class EndChallengeScreen;

/// The end of a challenge's match (the live match scene, on the road from "SceneChallenges"):
/// the end-of-challenge screen stands where the live result would, met when the user's side made
/// the challenge's runs, and paying for the runs at the challenge's difficulty. CONTINUE leads
/// back to the challenges, HOME home and RESTART into the same match again.
class ChallengeMatchEnd : public Behaviour, public MatchEndScreen {
public:
    /// The text of a challenge that was not met.
    static constexpr auto kFailedText = "FAILED";

    /// True, with the end screen up, when the match that has just ended was a challenge's;
    /// false, and nothing shown, for any other match.
    bool Take(int made) override;
    /// HOME: the match's road ends with it. Beside a staged end screen it does nothing.
    void LeaveRoad();

private:
    void OnContinue();

    Ref<EndChallengeScreen> end;
    /// The runs made against those asked for.
    Ref<ui::Label> runs;

    REFLECT(ChallengeMatchEnd, end, runs, LeaveRoad);
};

}  // namespace game

#pragma once

#include <string>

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
    /// The runs made against the runs asked for: "29 RUNS, 38 NEEDED".
    static std::string RunsLine(int made, int target);
    /// Whether that live score meets the challenge's target.
    static bool IsMet(int made);

    /// True, with the end screen up, when the match that has just ended was a challenge's;
    /// false, and nothing shown, for any other match.
    bool Take(int made) override;
    /// HOME: the match's road ends with it. Beside a staged end screen it does nothing.
    void LeaveRoad();

private:
    void OnContinue();
    /// What the wickets of the match took off its runs, as a sentence; empty when nothing.
    static std::string WicketsCost();

    Ref<EndChallengeScreen> end;
    /// The score against the runs asked for.
    Ref<ui::Label> runs;
    /// The runs made and what the wickets took, shown when they took anything.
    OptionalRef<ui::Label> costs;

    REFLECT(ChallengeMatchEnd, end, runs, costs, LeaveRoad);
};

}  // namespace game

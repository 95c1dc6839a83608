#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
struct Sprite;
}  // namespace engine

namespace game {

class QuickMatchResultScreen;
class QuestGameOver;
class ResultScreen;

/// The host that the single-player game's result screens have in their own scenes. It plays its
/// screen with the match set on it, as the game would at a match's end: a win when the scene opens,
/// and whichever outcome a button asks for on a fresh copy of the scene, one result to a screen.
class ResultStage : public Behaviour {
public:
    /// 0 a win, 1 a loss, 2 a tie; for the quest, 2 is a win at the hardest level.
    void Replay(int outcome);
    /// To the single-player home, as a result's home button leads.
    void OnClick_Home();

private:
    /// How the staged match ended, for one outcome.
    struct Scoreline {
        std::string score1, score2, resultLine;
        int coins = 0, experience = 0;

        REFLECT(Scoreline, score1, score2, resultLine, coins, experience);
    };

    void Start() override;
    /// The match's own scoreline for a win; the loss and the tie have theirs when the scene gives
    /// them.
    Scoreline Ending(int result) const;
    void PlayQuickMatch(int result);
    void PlayMatchResult(bool won);
    void PlayQuest(int outcome);

    /// What the next copy of the scene plays.
    static inline int nextOutcome = 0;

    OptionalRef<QuickMatchResultScreen> quickMatch;
    OptionalRef<ResultScreen> matchResult;
    OptionalRef<QuestGameOver> quest;

    std::string team1, team2, score1, score2, resultLine;
    Asset<Sprite> flag1, flag2;
    /// The quest's level: the one the quest's screen plays, and the match result's badge.
    int coins = 0, experience = 0, tokens = 0, level = 0;
    /// The loss, then the tie.
    std::vector<Scoreline> otherEndings;

    REFLECT(ResultStage, quickMatch, matchResult, quest, team1, team2, score1, score2, resultLine,
            flag1, flag2, coins, experience, tokens, level, otherEndings, Replay, OnClick_Home);
};

}  // namespace game

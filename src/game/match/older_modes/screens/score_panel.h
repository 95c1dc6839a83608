/*
 * Declares a score bar that its owner drives through setters, with the labels and nodes it writes
 * to bound as reflected fields. The score's numbers are private and reach the screen through
 * WriteScore and WriteOvers, while most other values live only in their labels. Parts that belong
 * to one innings are grouped in lists, so each group can be switched as a whole.
 */
#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "game/foundation/players/match_player.h"

namespace engine {
class Animator;
struct Sprite;
namespace ui {
class Image;
class Label;
}  // namespace ui
}  // namespace engine

namespace game {

/// The older score bar: the score, the two batsmen, and the chase or a challenge's message.
class ScorePanel : public Behaviour {
public:
    void Reset();
    void SetRuns(int value);
    void SetWickets(int value);
    void SetBalls(int value);
    void SetOvers(int value);
    void EnableFirstInnings(bool enable);
    void EnableSecondInnings(bool enable);
    /// Plays the animator's show or hide state.
    void Show(bool show);
    void SetTarget(int target);
    /// Swaps the runs needed for the two run rates, and back.
    void InvertRunsNeededRunRate();
    void TemperoryChallenge(const std::string& message);
    void SetRunsNeeded(int runs, int balls);
    void SetCurrentRunRate(const std::string& rate);
    void SetTargetRunRate(const std::string& rate);
    void SetFlag(Asset<Sprite> sprite);
    void SetTeam(const std::string& name);
    void SetBatsman1Name(const std::string& name);
    void SetBatsman1Runs(int value);
    void SetBatsman1Balls(int value);
    void SetBatsman2Name(const std::string& name);
    void SetBatsman2Runs(int value);
    void SetBatsman2Balls(int value);

    // The panel's own methods do not read these or strikerId: changing them leaves the labels as
    // they are, and the SetBatsman methods must be called as well.
    MatchPlayer batsman1, batsman2;
    int strikerId = 0;

private:
    void WriteScore();
    void WriteOvers();

    Ref<Animator> animator;
    // These must match state names in the animator, as Show passes them to Play unchanged.
    std::string showAnimationStr = "Entry", hideAnimationStr = "Exit";
    Ref<ui::Image> flag;
    Ref<ui::Label> team, runsWicketsText, oversBallsText, targetText, runsNeededText,
        currentRunRateText, targetRunRateText, batsman1Name, batsman1Runs, batsman1Balls,
        batsman2Name, batsman2Runs, batsman2Balls, challengeMsg;
    std::vector<Ref<Node>> firstInnings, secondInnings;
    Ref<Node> bottomPanel, temporaryChallengePanel;
    // Kept because each label joins two numbers: SetRuns needs the current wickets to write
    // "120-3".
    int runs = 0, wickets = 0, balls = 0, overs = 0;
    // Which side of the swap is showing: true for the runs needed, false for the two run rates.
    bool showRunsNeeded = true;

    REFLECT(ScorePanel, animator, showAnimationStr, hideAnimationStr, flag, team, runsWicketsText,
            oversBallsText, targetText, runsNeededText, currentRunRateText, targetRunRateText,
            batsman1Name, batsman1Runs, batsman1Balls, batsman2Name, batsman2Runs, batsman2Balls,
            challengeMsg, firstInnings, secondInnings, bottomPanel, temporaryChallengePanel,
            showRunsNeeded, Reset, Show, InvertRunsNeededRunRate);
};

}  // namespace game

/*
 * Writes the score bar's labels and switches its parts on and off. The runs, wickets, overs and
 * balls are kept as numbers, because two of them share each label and a change to one rewrites the
 * pair. The other setters write straight to their labels and remember nothing. No figure is worked
 * out here: the caller supplies the target, the rates and the runs needed.
 */
#include "game/match/older_modes/screens/score_panel.h"

#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {

REGISTER(ScorePanel);

// Only the score and the overs go back to zero. The target, the rates, the batsmen and the visible
// panels stay as they were.
void ScorePanel::Reset() {
    runs = wickets = balls = overs = 0;
    WriteScore();
    WriteOvers();
}

void ScorePanel::SetRuns(int value) {
    runs = value;
    WriteScore();
}
void ScorePanel::SetWickets(int value) {
    wickets = value;
    WriteScore();
}
// Balls do not carry into overs: 6 balls after 3 overs would read "3.6", so at the end of an over
// the caller sets the balls to 0 and raises the overs itself.
void ScorePanel::SetBalls(int value) {
    balls = value;
    WriteOvers();
}
void ScorePanel::SetOvers(int value) {
    overs = value;
    WriteOvers();
}
void ScorePanel::WriteScore() {
    runsWicketsText->SetText(fmt::format("{}-{}", runs, wickets));
}
void ScorePanel::WriteOvers() {
    oversBallsText->SetText(fmt::format("{}.{}", overs, balls));
}

void ScorePanel::EnableFirstInnings(bool enable) {
    for (const Ref<Node>& part : firstInnings) part->SetActive(enable);
}
void ScorePanel::EnableSecondInnings(bool enable) {
    for (const Ref<Node>& part : secondInnings) part->SetActive(enable);
}

void ScorePanel::Show(bool show) {
    animator->Play(show ? showAnimationStr : hideAnimationStr);
}

void ScorePanel::SetTarget(int target) {
    targetText->SetText(fmt::format("TARGET {}", target));
}

void ScorePanel::InvertRunsNeededRunRate() {
    // The exchange flips the flag and returns its old value, which then sets all three labels.
    // From the initial true, the first call hides the runs needed and shows both rates; the next
    // call reverses that.
    const bool wasShowingRunsNeeded = std::exchange(showRunsNeeded, !showRunsNeeded);
    runsNeededText->SetActive(!wasShowingRunsNeeded);
    currentRunRateText->SetActive(wasShowingRunsNeeded);
    targetRunRateText->SetActive(wasShowingRunsNeeded);
}

void ScorePanel::TemperoryChallenge(const std::string& message) {
    // The message takes the bottom panel's place, and stays until something else switches the two
    // panels back.
    bottomPanel->SetActive(false);
    temporaryChallengePanel->SetActive(true);
    challengeMsg->SetText(message);
}

void ScorePanel::SetRunsNeeded(int runsNeeded, int ballsLeft) {
    runsNeededText->SetText(fmt::format("NEEDED {} RUNS IN {} BALLS", runsNeeded, ballsLeft));
}
void ScorePanel::SetCurrentRunRate(const std::string& rate) {
    currentRunRateText->SetText("CUR. RR " + rate);
}
void ScorePanel::SetTargetRunRate(const std::string& rate) {
    targetRunRateText->SetText("REQ. RR " + rate);
}
void ScorePanel::SetFlag(Asset<Sprite> sprite) {
    flag->SetSprite(std::move(sprite));
}
void ScorePanel::SetTeam(const std::string& name) {
    team->SetText(name);
}
void ScorePanel::SetBatsman1Name(const std::string& name) {
    batsman1Name->SetText(name);
}
void ScorePanel::SetBatsman1Runs(int value) {
    batsman1Runs->SetText(std::to_string(value));
}
void ScorePanel::SetBatsman1Balls(int value) {
    batsman1Balls->SetText(fmt::format("({})", value));
}
void ScorePanel::SetBatsman2Name(const std::string& name) {
    batsman2Name->SetText(name);
}
void ScorePanel::SetBatsman2Runs(int value) {
    batsman2Runs->SetText(std::to_string(value));
}
void ScorePanel::SetBatsman2Balls(int value) {
    batsman2Balls->SetText(fmt::format("({})", value));
}

}  // namespace game

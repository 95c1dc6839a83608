/*
 * Shows an over as a row of cells, one dash for each ball still to come. NextBall moves to a cell
 * and empties it, BallRuns or BallWicket then writes the result there, and NextOver returns the
 * row to its start.
 */
#include "game/match/hud/ball_information_panel.h"

#include "game/match/score/score.h"

namespace game {

REGISTER(BallInformationPanel);

namespace {

constexpr auto kNoRuns = "-";

}  // namespace

void BallInformationPanel::Awake() {
    while (bowlingItems.size() < Score::BALLS_PER_OVER) AddItem(kNoRuns);
}

void BallInformationPanel::AddItem(std::string text) {
    const Ref<BallInformationItem> added = Instantiate(item, content);
    added->SetActive(true);
    added->SetText(std::move(text), kBlack);
    bowlingItems.push_back(added);
}

void BallInformationPanel::Write(int index, std::string text) {
    bowlingItems.at(index)->SetText(std::move(text), kBlack);
}

void BallInformationPanel::NextBall() {
    // Balls beyond the regular over, as after a wide, get a cell of their own.
    if (nextBallIndex >= std::ssize(bowlingItems)) AddItem("");
    currentBallIndex = nextBallIndex++;
    Write(currentBallIndex, "");
    // A ball that ended with nothing written becomes a dash once the next begins.
    if (currentBallIndex > 0 && bowlingItems[currentBallIndex - 1]->GetText().empty())
        Write(currentBallIndex - 1, kNoRuns);
}

void BallInformationPanel::BallRuns(int runs, RunType runType) {
    Write(currentBallIndex, runType == RunType::Wide     ? "Wd"
                            : runType == RunType::NoBall ? "Nb"
                                                         : std::to_string(runs));
}

void BallInformationPanel::BallWicket() {
    Write(currentBallIndex, "W");
}

void BallInformationPanel::NextOver() {
    // Each extra cell's node is destroyed before its reference leaves the list.
    for (; bowlingItems.size() > Score::BALLS_PER_OVER; bowlingItems.pop_back())
        Destroy(bowlingItems.back()->node);
    for (int i = 0; i < Score::BALLS_PER_OVER; ++i) Write(i, kNoRuns);
    nextBallIndex = currentBallIndex = 0;
}

}  // namespace game

/*
 * Handles running between the wickets, run-out questions and the batsmen's change of ends. A run
 * is counted twice over: runsMade goes up when the pair sets off, runsTaken when both have
 * arrived, and only the second adds to the match score. Distances and targets are worked out from
 * each batsman's targetStump and from the crease points, which trade places when the bowler
 * changes side.
 */
#include "game/batting/ai/ai_batsman.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/batsman/crease_detector.h"
#include "game/batting/controller/batting_controller.h"
#include "game/match/director/match_manager.h"
#include "game/match/stumps/stump_controller.h"
#include "game/multiplayer/match/multiplayer_game_manager.h"

namespace game {

void BattingController::Run() {
    if (!CanReRun()) return;
    isRunMade = true;
    for (const auto& batsman : Both()) batsman->Run();
    ++runsMade;
}

// Both batsmen must be able to go. The limit applies to runs started: at runsMade 3 a fourth may
// begin, at 4 no more.
bool BattingController::CanReRun() const {
    return !ballReachedBoundary && runsMade < MAX_RUN_TAKES_PER_BALL && batsman1->CanReRun() &&
           batsman2->CanReRun();
}

void BattingController::CancelRun() {
    if (!CanCancelRun()) return;
    for (const auto& batsman : Both()) batsman->CancelRun();
    // Takes back the start only. isRunMade stays set, so in StrikerOnly mode the next Ready still
    // restores the batsmen.
    --runsMade;
}

bool BattingController::CanCancelRun() const {
    return batsman1->CanCancelRun() && batsman2->CanCancelRun();
}

bool BattingController::AreBatsmenRunning() const {
    return batsman1->currentState == Batsman::State::Run ||
           batsman2->currentState == Batsman::State::Run;
}

bool BattingController::canDive() const {
    return Batsman::CanDive();
}

bool BattingController::isRunRelax() const {
    return Batsman::ISRUNRELAX();
}

void BattingController::PlayIdleForBatsmen() {
    for (const auto& batsman : Both()) batsman->IdleFromRun();
}

void BattingController::BatsmanReachedCrease() {
    if (ballReachedBoundary) return;
    // Each arrival is worth half: the first makes 0.5 and returns, the second makes 1, which
    // scores a run and leaves 0. One half is exact in a float, so no error builds up.
    runsCount += 0.5f;
    if (runsCount < 1) return;
    runsCount -= 1;
    ++runsTaken;
    matchManager->AddRuns(1);
}

void BattingController::OverThrow() {
    // Allows up to four further runs. Runs already passed to the match manager are not taken back
    // here, and a half run in runsCount is kept.
    runsTaken = runsMade = 0;
    striker->aiBatsman->OverThrow();
}

void BattingController::BallThrownToStump() {
    for (const auto& batsman : Both()) batsman->BallReachingStump();
}

void BattingController::StumpHit() {
    striker->aiBatsman->StumpHit();
}

void BattingController::BallHitStumpReaction() {
    striker->BowledReaction();
}

void BattingController::BallMissedByFielder() {
    striker->aiBatsman->BallMissedByFielder();
}

// When this side isn't in the batting role, a catch is allowed only once the striker's quota has
// expired.
bool BattingController::CanFielderCatchBall() const {
    return team == TeamRole::Batting || striker->aiBatsman->quotaExpired;
}

StumpLocation BattingController::GetRunOutTargetStump(NodeOf fielder) const {
    if (mode == Mode::StrikerOnly) return striker->targetStump;
    const float toUpper =
        math::Distance(fielder->Position(), stumpController->GetUpperStumpTarget(fielder, false));
    const float toLower =
        math::Distance(fielder->Position(), stumpController->GetLowerStumpTarget(fielder, false));
    // The nearer stumps win: 12 to the upper and 15 to the lower gives Upper. On an exact tie it
    // is Upper if nobody is inside that crease, else Lower.
    const bool upper =
        toUpper == toLower ? !BatsmanInsideCrease(StumpLocation::Upper) : toUpper < toLower;
    return upper ? StumpLocation::Upper : StumpLocation::Lower;
}

Ref<CreaseDetector> BattingController::CreaseAt(StumpLocation end) const {
    return end == StumpLocation::Upper ? strikerCreaseDetector : nonStrikerCreaseDetector;
}

bool BattingController::BatsmanInsideCrease(StumpLocation end) const {
    return CreaseAt(end)->IsBatsmanInside();
}

double BattingController::BatsmanCreaseEnterTime(StumpLocation end) const {
    return CreaseAt(end)->batsmanEnterTime;
}

float BattingController::BatsmanCreaseDistance(StumpLocation end) const {
    const Batsman& batsman = *GetBatsman(end);
    // Zero can also mean that the batsman found isn't heading for that end, not just that he has
    // arrived.
    return batsman.targetStump == end ? BatsmanCreaseDistance(batsman) : 0;
}

float BattingController::BatsmanCreaseDistance(const Batsman& batsman) const {
    const bool toLower = batsman.targetStump == StumpLocation::Lower;
    const Vec3 crease = batsman.isNonStriker
                            ? (toLower ? NonStrikerCreaseBegin() : NonStrikerCreaseEnd())
                            : (toLower ? StrikerCreaseEnd() : StrikerCreaseBegin());
    // Left squared, so 3 units away gives 9; compare it with squared limits.
    return math::SquaredLength(crease - batsman.batTip->Position());
}

void BattingController::RestoreBatsmen() {
    for (const auto& batsman : Both()) batsman->RestoreDestination();
}

// Changes destinations only. The striker and nonStriker fields wait for SetStrikerAndNonStriker,
// which Ready calls, or SwapBatsmenForFYRLive at once.
void BattingController::SwapBatsmen() {
    for (const auto& batsman : Both()) batsman->SwapDestinations();
    matchManager->mpGameManager->SetPlayersData(striker->GetProfile(), nonStriker->GetProfile());
}

void BattingController::SwapBatsmenForFYRLive() {
    SwapBatsmen();
    SetStrikerAndNonStriker();
}

void BattingController::ChooseNonStrikerPlace(BowlingSide side) {
    nonStrikerPlace = side == BowlingSide::Right ? nonStrikerPlaceLeft : nonStrikerPlaceRight;
}

void BattingController::BowlerSideChanged(BowlingSide side) {
    // A repeat of the same side must stop here, because a second round of swaps would undo the
    // first.
    if (std::exchange(bowlingSide, side) == side) return;
    ChooseNonStrikerPlace(side);
    // A striker's begin point and a non-striker's end point both lie at the upper end, so each
    // swap changes the lane but keeps the end, as BatsmanCreaseDistance relies on.
    std::swap(strikerCreaseBegin, nonStrikerCreaseEnd);
    std::swap(strikerCreaseEnd, nonStrikerCreaseBegin);
    std::swap(strikerReachBegin, nonStrikerReachEnd);
    std::swap(strikerReachEnd, nonStrikerReachBegin);
    for (const auto& batsman : Both()) batsman->UpdateSide(side);
}

}  // namespace game

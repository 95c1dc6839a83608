/*
 * Draws a bot's innings ball by ball. Play refreshes the caps, takes either a six fixed in advance
 * or a weighted draw, may double it with a power-up, and lets a wicket replace the runs. The
 * counters it raises limit later draws, so one object has to serve the whole innings.
 */
#include "game/batting/bot/bot_innings.h"

#include <numeric>

#include "game/foundation/util/find.h"
#include "game/foundation/util/utils.h"

namespace game {
namespace {

constexpr int kWicket = -1;
using Slots = std::array<int, 7>;
// Slot order is shared with every weight table and with kFourSlot and kSixSlot; reorder them
// together.
constexpr Slots kResults{0, 1, 2, 3, 4, 6, kWicket};
constexpr size_t kFourSlot = 4, kSixSlot = 5;
constexpr Slots kTrainingWeights{30, 30, 10, 10, 5, 5, 30};
/// By difficulty.
constexpr Slots kWeights[] = {
    {20, 50, 50, 30, 15, 15, 20},
    {15, 25, 30, 30, 20, 20, 10},
    {5, 30, 30, 30, 40, 40, 5},
};

constexpr int kEasyWickets = 3, kHardExtraBoundaries = 2, kGrades = 4;
constexpr int kLastPlannedBall = 18;
/// A draw of 0 to 99 from this on uses a power-up.
constexpr int kPowerUpFrom = 61;

}  // namespace

BotInnings::Outcome BotInnings::Play(const Delivery& delivery) {
    const bool isHard = delivery.difficulty == IsDifficulty::Hard;
    // Easy allows 3 drawn wickets, Medium 2, Hard 1.
    maxWicketCount = kEasyWickets - static_cast<int>(delivery.difficulty);
    // A grade outside 0 to 3 leaves the caps of the previous ball in force.
    if (delivery.batsmanGrade >= 0 && delivery.batsmanGrade < kGrades) {
        maxFourCount =
            fourCaps.ForGrade(delivery.batsmanGrade) + (isHard ? kHardExtraBoundaries : 0);
        maxSixCount = sixCaps.ForGrade(delivery.batsmanGrade) + (isHard ? kHardExtraBoundaries : 0);
    }

    const bool planned = isHard && IsPlannedSix(delivery.number);
    const int drawn = planned ? 6 : DrawRuns(delivery);
    Outcome outcome;
    if (drawn == kWicket) {
        // Past the cap a drawn wicket turns into a dot ball: not out, 0 runs.
        outcome.isWicket = wicketCount < maxWicketCount;
    } else {
        fourCount += drawn == 4 ? 1 : 0;
        sixCount += drawn == 6 ? 1 : 0;
        // Unused power-ups are above 0 whenever the two are compared, so -1 never forces one onto
        // a planned six; the random draw still may.
        outcome.usedPowerUp = UsePowerUp(planned ? -1 : delivery.ballsRemaining);
        outcome.runs = outcome.usedPowerUp ? drawn * 2 : drawn;
    }
    // A premium catch ignores the wicket cap.
    if (outcome.isWicket || delivery.isPremiumCatch) {
        ++wicketCount;
        outcome.isWicket = true;
        outcome.runs = batOutValue;
    }
    return outcome;
}

bool BotInnings::IsPlannedSix(int ballNumber) {
    if (!ballToHittedSix) {
        std::vector<int> balls(kLastPlannedBall);
        std::iota(balls.begin(), balls.end(), 1);
        Random().Shuffle(balls);
        balls.resize(std::clamp(maxSixCount, 0, kLastPlannedBall));
        ballToHittedSix = balls;
    }
    // The cap follows the batsman's grade, so it is checked again here and not just when the balls
    // were drawn.
    return sixCount < maxSixCount && Holds(*ballToHittedSix, ballNumber);
}

int BotInnings::DrawRuns(const Delivery& delivery) const {
    Slots weights =
        delivery.isTraining ? kTrainingWeights : kWeights[static_cast<size_t>(delivery.difficulty)];
    if (fourCount >= maxFourCount) weights[kFourSlot] = 0;
    // A hard bot's sixes come from the plan alone.
    if (sixCount >= maxSixCount || delivery.difficulty == IsDifficulty::Hard) weights[kSixSlot] = 0;
    return kResults.at(Utils::ChooseWeightedRandom(weights));
}

bool BotInnings::UsePowerUp(int ballsLeft) {
    const int unused = noOf2xAvailable - x2Count;
    // With 2 unused and 2 balls left the draw is skipped and one is spent; otherwise the chance is
    // 39 in 100.
    if (unused <= 0 || (ballsLeft != unused && Random().Range(0, 100) < kPowerUpFrom)) return false;
    ++x2Count;
    return true;
}

}  // namespace game

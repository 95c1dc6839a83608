// What the stroke of the computer's batsman yields.

#include "game/batting/ai/ai_batsman.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"
#include "game/batting/strike/path_search.h"
#include "game/batting/strike/strike_controller.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/foundation/util/find.h"
#include "game/match/director/match_manager.h"

namespace game {
namespace {

using enum StrikeResult;

// Gives 0 to 9, the upper bound being left out. So `Roll() <= 6` holds for seven of the ten
// values, `Roll() > 3` for six and `Roll() <= 4` for five.
int Roll() {
    return Random().Range(0, 10);
}

// Depends on the order of the enum: whatever stands from bpCatch_infield to bpCatch_bowler counts
// as a catch, so an enumerator added between them becomes one too.
bool IsCatch(StrikeResult result) {
    return result >= bpCatch_infield && result <= bpCatch_bowler;
}

/// None for a result that the searches do not know.
std::optional<int> RunValueOf(StrikeResult result, bool againstField) {
    // The bowler's catch must be tested before IsCatch, whose range includes it. Keeper and slip
    // have values of their own only when the search isn't against the field; otherwise they go on
    // to the tests below.
    if (IsFour(result)) return 4;
    if (IsSix(result)) return 6;
    if (result == bpCatch_bowler) return PathSearch::kCaughtByBowler;
    if (result == bpCatch_keeper && !againstField) return PathSearch::kCaughtByKeeper;
    if (result == bpCatch_slip && !againstField) return PathSearch::kCaughtAtSlip;
    if (IsCatch(result)) return PathSearch::kCaught;
    if (result < bp0_defense || result > bp0_onebounce) return std::nullopt;
    return RunsWithoutBoundary(result);
}

// A target without a case, such as 3, hands `planned` back. With 4 runs and a loft, a roll of 7
// gives bp4_twobounce and a roll of 3 gives bp4_oneboune.
StrikeResult ResultForRuns(int runs, StrikeResult planned, float shotAngle, bool isLoft) {
    switch (runs) {
        case 0: return shotAngle == 0 ? bp0_defense : isLoft ? bp0_onebounce : bp0_rolling;
        case 1: return isLoft ? bp1_onebounce : bp1_rolling;
        case 2: return isLoft ? bp2_loft : bp2_rolling;
        case 4: return !isLoft ? bp4_rolling : Roll() > 4 ? bp4_twobounce : bp4_oneboune;
        case 6: return bp6_flat;
        default: return planned;
    }
}

}  // namespace

// Settles a wanted result and seeks a path for it, then lets a bouncer override both and FallBack
// fill a gap. Only a stroke that has a path and takes no edge reaches ThrowBall and sets
// ballPlayed.
StrikeResult StrikeController::HandleBotStrike(Ref<Ball> ball, Vec3 strikePosition, float shotAngle,
                                               Result result, const std::string& animationName,
                                               bool isLoftDrive) {
    lastShotAnimName = animationName;
    BotStroke stroke{WantedResult(result, shotAngle, isLoftDrive)};
    stroke.path = GetAIBallPathForAngle(stroke.result, shotAngle, isLoftDrive);
    // Replaces whatever was wanted, and seeks the path without regard to the field: a six for
    // seven rolls in ten, else a four.
    if (battingController->IsPunishableBouncer()) {
        stroke.result = Roll() <= 6 ? bp6_parabola : bp4_oneboune;
        stroke.path = GetBallPathForAngle(stroke.result, shotAngle, isLoftDrive);
    }
    if (!stroke.path) stroke = FallBack(shotAngle, isLoftDrive);

    // Tested even when no path was found, so an edge wins over both a found path and
    // bp_unconnected. Clearing isNickAllowed makes TakesEdge fail until something sets it again.
    if (TakesEdge(*ball, animationName)) {
        ++ultraEdgeUseCount;
        battingController->isNickAllowed = false;
        return lastBallResult = bp_nick;
    }
    if (!stroke.path) return lastBallResult = bp_unconnected;

    ballPlayed = true;
    ThrowBall(*ball, strikePosition, shotAngle, stroke.path);
    // Search stored the outcome it ended with in currentOutcome. It is that value, not
    // stroke.result, that decides whether the batsmen run.
    if (currentOutcome == 1 || currentOutcome == 2)
        battingController->striker->aiBatsman->MakeRuns(currentOutcome);
    return lastBallResult = stroke.result;
}

bool StrikeController::IsQuotaOver() const {
    const int id = battingController->striker->id;
    return battingController->IsCurrentBatsmanQuotaOver(id, battingController->GetBatsmanRuns(id));
}

// The first case that applies wins: free hit, spent quota, a plan with no contact, then the
// batsman's target. A spent quota gives the wicket away on a loft, to the outfield for six rolls
// in ten and to the infield for four.
StrikeResult StrikeController::WantedResult(Result planned, float shotAngle, bool isLoft) const {
    if (battingController->matchManager->IsFreeHit())
        return !isLoft ? bp4_rolling : Roll() <= 4 ? bp6_longest : bp4_oneboune;
    if (IsQuotaOver())
        return !isLoft ? bp1_rolling : Roll() > 3 ? bpCatch_outfield : bpCatch_infield;
    if (planned == bp_unconnected || planned == bp_close) return bp6_flat;
    const Result result = ResultForRuns(battingController->striker->aiBatsman->curTargetRun,
                                        planned, shotAngle, isLoft);
    // ResultForRuns may have handed back a planned catch. It is swapped here, so that a catch is
    // wanted only for a spent quota.
    if (!IsCatch(result)) return result;
    return isLoft ? bp4_oneboune : bp0_rolling;
}

// Tries a simpler stroke when the wanted one has no path. For a loft to another length than yorker
// or full, rolls of 8 and then 3 try bp6_flat, while 8 and then 7 try bp0_onebounce.
StrikeController::BotStroke StrikeController::FallBack(float shotAngle, bool isLoft) {
    constexpr int kComfortableChase = 10;
    const auto attempt = [&](Result result) {
        return BotStroke{result, GetAIBallPathForAngle(result, shotAngle, isLoft)};
    };
    // Exactly 10 runs needed is not enough for this. The path may still be null here, and the
    // caller then reports bp_unconnected.
    if (battingController->scoreController->RunsNeeded() > kComfortableChase && IsQuotaOver())
        return attempt(isLoft ? bp0_onebounce : bp0_rolling);

    const BallLength length = battingController->bowlingController->ballLength;
    // Yorkers and full balls are attacked without a roll; other lengths in seven cases of ten.
    const bool attacks = length == BallLength::Yorker || length == BallLength::Full || Roll() <= 6;
    if (attacks && !isLoft) return attempt(bp1_rolling);
    const Result boundary = isLoft ? bp6_flat : bp4_rolling;
    // An attacked ground stroke has already returned, so the one-bounce four is reached by lofts
    // alone.
    const BotStroke stroke = attempt(Roll() <= 4 ? boundary
                                     : attacks   ? bp4_oneboune
                                     : isLoft    ? bp0_onebounce
                                                 : bp0_defense);
    return stroke.path ? stroke
                       : BotStroke{boundary, GetBallPathForAngle(boundary, shotAngle, true)};
}

// Every condition must hold. MAX_ULTRAEDGE_USECOUNT limits the edges for as long as
// ultraEdgeUseCount isn't reset.
bool StrikeController::TakesEdge(const Ball& ball, std::string_view animationName) const {
    const bool isLeftHand = battingController->striker->isLeftHand;
    return !battingController->IsMultiplayerMode() && battingController->isNickAllowed &&
           ultraEdgeUseCount < MAX_ULTRAEDGE_USECOUNT && Isbp_nickShot(animationName) &&
           IsBatsmanInUsualPosition(isLeftHand) && Isbp_nickEligibleBall(ball, isLeftHand) &&
           battingController->bowlingController->IsNickEligibleBall();
}

bool StrikeController::Isbp_nickShot(std::string_view animationName) {
    constexpr std::string_view kShots[] = {
        "s_bf_defense_1",   "s_ff_defence_1_v2", "s_mid_wicket_push_1",         "s_slip_edge_1",
        "l_on_side_slog_1", "l_hook_shot_1_v2",  "l_lofted_Straight_drive_rc_1"};
    return Holds(kShots, animationName);
}

// Left-handers stand on the positive side of x: 2 is usual for them and not for a right-hander.
// Both ends of each range are included.
bool StrikeController::IsBatsmanInUsualPosition(bool isLeftHand) const {
    const float x = battingController->GetBatsman(StumpLocation::Upper)->node->LocalPosition().x;
    return isLeftHand ? x >= 0.5f && x <= 4.5f : x >= -4.5f && x <= 1;
}

// The ball's x follows the same sides as the batsman's, but here the ends are left out: 3 suits a
// left-hander, -3 a right-hander and 6 neither.
bool StrikeController::Isbp_nickEligibleBall(const Ball& ball, bool isLeftHand) {
    const float x = ball.node->LocalPosition().x;
    return isLeftHand ? x > 1.5f && x < 6 : x > -6.5f && x < -0.5f;
}

Ref<BallPath> StrikeController::GetBallPathForAngle(Result result, float angle, bool isLoft) {
    return Search(result, angle, isLoft, false);
}

// A defence is sought at angle 0, whatever the angle of the stroke.
Ref<BallPath> StrikeController::GetAIBallPathForAngle(Result result, float angle, bool isLoft) {
    return Search(result, result == bp0_defense ? 0 : angle, isLoft, true);
}

// A result without a run value leaves `outcome` as the last search left it, and that is what gets
// searched for. When nothing is found, `outcome` has still changed, but currentOutcome and
// currentBallpathAngle keep the values of the last path found.
Ref<BallPath> StrikeController::Search(Result result, float angle, bool isLoft, bool againstField) {
    const BowlingController& bowling = *battingController->bowlingController;
    UpdateOutcome(RunValueOf(result, againstField).value_or(outcome));
    PathSearch search(
        OutFieldDestinations, *battingController->fielderController,
        {.angle = angle,
         .isLoft = isLoft,
         .againstField = againstField,
         .cannotBeOut = bowling.isNoBall || battingController->matchManager->IsFreeHit(),
         .bowlerOnLeft = bowling.bowlingSide == BowlingSide::Left});
    const Ref<BallPath> path = search.Find(outcome);
    outcome = search.outcome;
    if (!path) return nullptr;
    currentOutcome = outcome;
    currentBallpathAngle = search.pathAngle;
    // The holders share their paths, which all run the same way until they are turned.
    RotateBallPath(path->ballPathType == BallpathType::Defense ? 180 : search.pathAngle, *path);
    return path;
}

}  // namespace game

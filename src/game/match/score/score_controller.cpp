/*
 * Stands between play and the scorebook: it adjusts runs for the active modifiers, passes them to
 * `Score`, and vibrates and tells the match manager. Secured runs are also checked for milestones,
 * which wait in a queue until `HasBatsmanReachedRuns` announces them. A dismissal goes through the
 * same path as negative runs, and what it really cost is kept by team and batsman.
 */
#include "game/match/score/score_controller.h"

#include "game/batting/controller/batting_controller.h"
#include "game/batting/input/batting_joystick_pad.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/match/director/match_manager.h"
#include "game/session/store/data_bank_manager.h"
#include "platform/device/device.h"
#include "platform/services.h"
#include "platform/storage/prefs.h"

namespace game {

REGISTER(ScoreController);

namespace {

constexpr int kSixVibrationMs = 800, kFourVibrationMs = 500;

}  // namespace

void ScoreController::Awake() {
    // A preference that was never stored counts as on.
    isVibrationOn = platform::Prefs::GetInt(PrefsKey(keys_Playerprefs::Key_Vibration), 1) == 1;
}

// Reads like "3.4/20": three overs and four balls out of 20 overs.
std::string ScoreController::OversVsTotalOvers() const {
    return fmt::format("{}.{}/{}", score.Overs(), score.Balls(), score.TotalOvers());
}

// Doubling comes before halving, so 3 with both stays 3, while 3 halved alone drops to 1. The
// boundary test sees the result, which is why 8 and 12, a doubled four and six, are listed.
int ScoreController::ApplyModifiers(int runs, Modifiers modifiers) {
    if (modifiers.doubled) runs *= 2;
    if (modifiers.halved) runs /= 2;
    const bool isBoundary = runs == 4 || runs == 6 || runs == 8 || runs == 12;
    return modifiers.boundariesOnly && !isBoundary ? 0 : runs;
}

void ScoreController::AddRuns(int runs, RunType runType) {
    // Uses the runs before modifiers, so a 2 doubled to 4 doesn't vibrate.
    VibrateFor(runs);
    DataBankManager& store = *DataBankManager::Instance();
    // The exchange clears the halving flag as it is read, so it affects one award only.
    runs = ApplyModifiers(runs, {.doubled = store.DoubleRunsEnabled,
                                 .halved = std::exchange(store.ReduceDoubleBallEnabled, false),
                                 .boundariesOnly = matchManager->bowlingController->ballNftTypes ==
                                                   BowlingController::BallNftTypes::NoRunningBall});
    matchManager->ShowWaitingMessage(true, WaitingMessageType::SyncingData);

    const int strikerId = Striker().id;
    score.AddRuns(strikerId, runs, runType);
    matchManager->EnableCheerOnHittingBoundary();
    if (runType == RunType::Secured) NoteMilestone(strikerId);
}

// Compares whole multiples of `HALF_CENTURY`; with a step of 50, going from 48 to 54 moves from 0
// to 1 and is queued. The noted total isn't lowered when runs are lost, so falling to 46 and
// returning to 52 is not queued again.
void ScoreController::NoteMilestone(int batsmanId) {
    const int total = score.GetRuns(batsmanId);
    int& noted = centuryRunsIds[batsmanId];
    if (total / HALF_CENTURY <= noted / HALF_CENTURY) return;
    noted = total;
    centuryNotificationIds.push_back(batsmanId);
}

void ScoreController::AddBoundary(int runs, RunType runType) {
    // Ignores a second report of a boundary while the flag is still set.
    if (justAddedRuns) return;
    if (runType == RunType::Secured) {
        runs == 6 ? score.AddSixers(Striker().id) : score.AddFours(Striker().id);
    }
    AddRuns(runs, runType);
    justAddedRuns = true;
}

Score::BatsmanScore ScoreController::BatsmanOut(int batsmanId,
                                                const std::vector<int>& fieldersInvolved,
                                                WicketType wicketType) {
    // Kept as a reference, so the copy returned at the end includes any runs the steps below take
    // off this card.
    const Score::BatsmanScore& card = score.BatsmanOut(batsmanId, fieldersInvolved, wicketType);
    AddOutValue();
    AddWicket();
    return card;
}

void ScoreController::AddOutValue() {
    // Must precede `AddRuns`, which reads the store's doubling flag.
    DataBankManager::Instance()->Disable2XRuns();
    const int strikerId = Striker().id;
    const int before = score.GetRuns(strikerId);
    AddRuns(matchManager->battingController->battingJoystickController->GetOutValue(),
            RunType::Secured);
    // Measured from the card because the modifiers may change the amount: -10 halved costs only 5,
    // and with boundaries only it costs nothing.
    const int cost = score.GetRuns(strikerId) - before;
    wicketCosts[score.BattingTeam().id][strikerId] += cost;
    if (cost < 0) matchManager->ExplainWicketCost(-cost);
}

// The sum is 0 or less: costs of -10 and -5 give -15.
int ScoreController::RunsLostToWickets() const {
    int lost = 0;
    for (const auto& [card, cost] : WicketCosts(score.BattingTeam().id)) lost += cost;
    return lost;
}

const std::map<int, int>& ScoreController::WicketCosts(const std::string& teamId) const {
    static const std::map<int, int> kNone;
    const auto found = wicketCosts.find(teamId);
    return found != wicketCosts.end() ? found->second : kNone;
}

void ScoreController::OverComplete() {
    // Repeated calls at the same ball count are dropped, so an over isn't credited to the bowler
    // twice.
    if (std::exchange(ballsAtLastOver, BallsComplete()) != BallsComplete()) score.OverComplete();
}

void ScoreController::VibrateFor(int runs) const {
    if (runs == 6) DoVibration(kSixVibrationMs);
    if (runs == 4) DoVibration(kFourVibrationMs);
}

void ScoreController::DoVibration(int milliseconds) const {
    if (isVibrationOn) platform::Services::GetDevice().Vibrate(milliseconds);
}

void ScoreController::InningsReset(int totalOvers, int totalWickets, int targetRuns,
                                   float potentialRunRate, game::Innings innings, bool resetScore) {
    if (resetScore)
        score.InningsReset(totalOvers, totalWickets, targetRuns, potentialRunRate, innings);
}

void ScoreController::SetBattingTeam(const MatchTeam& team) {
    score.SetBattingTeam(team);
    // Milestones belong to the side now batting; the wicket costs stay, as they are kept by team.
    centuryRunsIds.clear();
    centuryNotificationIds.clear();
}

void ScoreController::SetBatsmen(const MatchPlayer& first, const MatchPlayer& second) {
    batsman1 = first.Normalize();
    batsman2 = second.Normalize();
    score.SetBatsmen(first, second);
}

void ScoreController::UpdateScores() {
    batsman1 = Striker().Normalize();
    batsman2 = NonStriker().Normalize();
    for (const int id : {batsman1.id, batsman2.id}) {
        // Notes runs already on the card, so that milestones passed earlier aren't queued by the
        // next run.
        if (score.GetRuns(id) > HALF_CENTURY) centuryRunsIds[id] = score.GetRuns(id);
    }
}

// Announces at most one milestone a call and returns true for it; others stay queued for later
// calls.
bool ScoreController::HasBatsmanReachedRuns() {
    for (const int id : {batsman1.id, batsman2.id}) {
        const auto waiting = std::ranges::find(centuryNotificationIds, id);
        if (waiting == centuryNotificationIds.end()) continue;
        // Removed before the manager is told, so the same entry can't be announced again.
        centuryNotificationIds.erase(waiting);
        matchManager->BatsmanReachedRuns(score.GetBatsmanScore(id), HALF_CENTURY);
        return true;
    }
    return false;
}

}  // namespace game

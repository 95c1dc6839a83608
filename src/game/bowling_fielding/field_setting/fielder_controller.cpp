/*
 * Runs the fielding side through each ball. OverComplete lists the profiles an over allows, Ready
 * picks one and places the nine, BallDelivered starts a timed keeper's take, and BallPlayed sets
 * the flag that makes that take end without effect. The stroke's angle and loft are kept, and the
 * computer uses them to choose its next field. Routines for the take and for overthrows run across
 * frames, so Ready stops both before a new ball.
 */
#include "game/bowling_fielding/field_setting/fielder_controller.h"

#include <algorithm>

#include "game/batting/ball/ball.h"
#include "game/batting/ball/ball_path.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"
#include "game/bowling_fielding/bowling/bowling.h"
#include "game/bowling_fielding/field_setting/fielding_profile_selector.h"
#include "game/bowling_fielding/fielding/fielding_manager.h"
#include "game/bowling_fielding/keeper/catch_point.h"
#include "game/bowling_fielding/keeper/new_keeper.h"
#include "game/foundation/util/find.h"
#include "game/match/director/match_manager.h"
#include "game/match/stumps/stump_controller.h"
#include "game/presentation/cameras/camera_manager.h"

namespace game {

namespace {

/// How long the keeper holds a ball that nobody hit.
constexpr float kKeeperHoldSpin = 0.5f, kKeeperHoldPace = 0.75f;
/// The computer moves its field when the striker's runs are a multiple of one of these.
constexpr int kNervousScores[] = {47, 48, 49, 99, 199, 299, 399};

}  // namespace

REGISTER(FielderController);

void FielderController::Awake() {
    for (const Ref<Fielder>& fielder : fielders) {
        if (fielder->IsBowler()) {
            bowler = fielder;
        } else if (fielder->IsKeeper()) {
            keeper = fielder;
        } else {
            // Roster order is kept here, and it decides which location of a profile each man gets.
            nineFielders.push_back(fielder);
        }
    }
}

bool FielderController::IsStrikerLeftHand() const {
    return battingController->striker->isLeftHand;
}

FieldingGaps FielderController::Gaps() const {
    std::vector<FieldingGaps::Sector> sectors;
    for (const auto& shot : battingController->shotsList)
        sectors.push_back({shot.fromAngle, shot.toAngle});
    return {battingController->strikerPlace->Position(), std::move(sectors)};
}

// Both ends count: for angle 90 and tolerance 3, a fielder at 87 or 93 passes and one at 94 does
// not.
bool FielderController::IsInAngle(FieldPosition position, float angle, float tolerance) const {
    return std::ranges::any_of(nineFielders, [&](const Ref<Fielder>& fielder) {
        return fielder->fieldPos == position &&
               std::abs(fielder->fieldingAngle - angle) <= tolerance;
    });
}

// Rebuilds the list from nothing. A rule applies once its starting over is reached, and a profile
// gets in when at least one applying rule permits its outfield count; with limits of 2 and 5 both
// in force, a profile with 4 outside is let in by the second. The check against the list keeps a
// profile that passes several rules from appearing twice.
void FielderController::OverComplete(BowlingType bowlingType, MatchOvers oversType,
                                     int oversComplete) {
    selectableFieldingProfiles.clear();
    int fewest = 0, most = 0;
    for (const FieldingProfile::Properties& rule : fieldingProfileProperties) {
        if (rule.oversType != oversType || rule.startingOver > oversComplete) continue;
        for (const Ref<FieldingProfile>& profile : autoFieldingProfiles) {
            const int outside = profile->OutFieldCount();
            if (!Holds(profile->bowlingTypes, bowlingType) || outside > rule.maxOutFieldCount ||
                Holds(selectableFieldingProfiles, profile))
                continue;
            // The first profile sets the minimum outright, because min with the initial 0 would
            // leave it at 0 whatever the counts were.
            fewest = selectableFieldingProfiles.empty() ? outside : std::min(fewest, outside);
            most = std::max(most, outside);
            selectableFieldingProfiles.push_back(profile);
        }
    }
    if (selectableFieldingProfiles.empty())
        log::Error("Error: Fielding profile not give for BowlingType:{}", enums::Name(bowlingType));
    fieldingProfileSelector->SetMinMaxOutFields(fewest, most);
    isSpinBowling = IsSpin(bowlingType);
}

void FielderController::InningsComplete() {
    // With the count at zero the computer's next choice is random among its candidates, so the
    // last innings' final stroke has no say in it.
    ballPlayCount = selectedFieldingProfileIndex = 0;
    fieldingProfileSelector->InningsReset();
}

// Indexes point into the list of the latest OverComplete. When that list is empty even 0 is out of
// range, and the field stays as it was.
void FielderController::SelectFieldingProfile(int index) {
    if (index < 0 || index >= std::ssize(selectableFieldingProfiles)) return;
    lastFieldingIndex = selectedFieldingProfileIndex = index;
    fieldingProfileSelector->Initialize(selectableFieldingProfiles, index);
    SelectFieldingProfile(selectableFieldingProfiles[index]);
}

void FielderController::SelectManualFieldingProfile(Ref<FieldingProfile> profile) {
    fieldingProfile = profile;
    profile->ResetFieldingPositions(IsStrikerLeftHand());
    // SelectFieldingProfile uses these two counts as cursors into the location lists, so they must
    // be back at zero before it places anyone.
    inFieldersCount = outFieldersCount = 0;
}

void FielderController::SelectFieldingProfile(Ref<FieldingProfile> profile) {
    SelectManualFieldingProfile(profile);
    // On the user's own field they stand where they were dropped.
    if (profile == manualFieldingProfile) return;
    // The infield is filled first. With 5 infield and 4 outfield locations, men 0 to 4 take the
    // infield and 5 to 8 the outfield. A profile may hold at most nine locations, since at()
    // throws beyond the last man.
    for (int i = 0; i < profile->LocationsCount(); ++i) {
        Fielder& fielder = *nineFielders.at(i);
        fielder.isInField = i < profile->InFieldCount();
        const Node& location = fielder.isInField ? *profile->inFieldLocations[inFieldersCount++]
                                                 : *profile->outFieldLocations[outFieldersCount++];
        const FieldingPosition& position = *location.Get<FieldingPosition>();
        fielder.TakePosition(location.Position());
        fielder.UpdateFielderPosInfo(position.fieldPos, position.angle);
    }
}

bool FielderController::IsTimeForNewField() const {
    ScoreController& score = *matchManager->scoreController;
    if (lastFieldingIndex == -1 || score.BallsCompletePerOver() == 0 || score.RunsPerBall() >= 4)
        return true;
    const int runs = score.GetBatsmanScore(score.StrikerId()).runs;
    // Zero is a multiple of every mark, so it is ruled out first. Multiples count as well as the
    // marks themselves: 94 passes as twice 47.
    return runs > 0 &&
           std::ranges::any_of(kNervousScores, [&](int mark) { return runs % mark == 0; });
}

// Returns an index into the selectable profiles, looking only at those with the largest outfield
// allowed. Without a stroke to answer it picks one at random.
int FielderController::ChooseComputerField() const {
    std::vector<int> candidates;
    for (int i = 0; i < std::ssize(selectableFieldingProfiles); ++i) {
        if (selectableFieldingProfiles[i]->OutFieldCount() ==
            fieldingProfileSelector->MaxOutField())
            candidates.push_back(i);
    }
    if (candidates.empty()) return 0;
    if (ballPlayCount < 1) return Random().Pick(candidates);

    // Somebody goes where the last stroke went.
    const float target = IsStrikerLeftHand() ? 360 - lastBallShotAngle : lastBallShotAngle;
    int chosen = 0;
    float best = std::numeric_limits<float>::infinity();
    for (const int index : candidates) {
        for (const auto& entry : selectableFieldingProfiles[index]->StrikerAngles(
                 isLastBallLoftShot ? FieldType::OutField : FieldType::InField)) {
            // On a tie the earlier profile stays. For a target of 100, an angle of 110 beats one
            // of 80, being 10 away and not 20.
            if (std::abs(entry.first - target) >= best) continue;
            best = std::abs(entry.first - target);
            chosen = index;
        }
    }
    return chosen;
}

void FielderController::Ready() {
    ballPlayed = isBallMissedByBatsman = false;
    StopOlderChase();
    // Depends on the declared order of PickupAnimType: FixedStunt and whatever follows it count as
    // stunts.
    if (lastUsedBallPath && lastUsedBallPath->pickingType >= PickupAnimType::FixedStunt)
        lastUsedBallPath->SetLastWaypoint(lastBallPathPos);

    if (!matchManager->IsAITeamBatting()) {
        // Otherwise the computer keeps its present field, and nobody is placed again.
        if (IsTimeForNewField()) SelectFieldingProfile(ChooseComputerField());
    } else if (fieldingProfileSelector->IsManualSelection()) {
        SelectFieldingProfile(manualFieldingProfile);
    } else {
        SelectFieldingProfile(selectedFieldingProfileIndex);
    }
    for (const Ref<Fielder>& fielder : fielders) fielder->Ready();
    // A take still waiting from the last ball would find ballPlayed cleared above and report a
    // catch in the middle of the new one.
    keeperTake.Stop();
    CancelOverThrowCheck();
    Reset();
}

void FielderController::BallDelivered(Ref<Ball> ball, Ref<Bowling> bowling) {
    for (const Ref<Fielder>& fielder : fielders) fielder->BallDelivered(ball);
    keeperTake = StartRoutine(StartNextBallBowling(bowling));
}

Routine FielderController::StartNextBallBowling(Ref<Bowling> bowling) {
    const float flight = bowling->ballpath->GetLastWaypointTarget()->BallArrivalTimeRemaining();
    // The flight left is read once, at delivery. With spin, 1.2 seconds of flight and a catch
    // frame time of 0.3, the wait is 0.5 + 1.2 - 0.3 = 1.4 seconds.
    co_await Seconds((isSpinBowling ? kKeeperHoldSpin : kKeeperHoldPace) + flight -
                     bowling->target->catchFrameTime);
    if (ballPlayed) co_return;
    FieldingManager::_instance->_currBallPathType = BallpathType::Dot;
    matchManager->BallCaughtByFielder(keeper, newKeeper->ball);
}

void FielderController::BallPlayed(Ref<Ball> /*ball*/, bool isLoft, float shotAngle,
                                   StrikeResult strikeResult, Ref<BallPath> curBallPath,
                                   float curBallAngle) {
    if (strikeResult < StrikeResult::bp0_defense) return;
    lastBallShotAngle = shotAngle;
    isLastBallLoftShot = isLoft;
    ++ballPlayCount;
    // The keeper's routine is not stopped here; it sees this flag when it wakes and ends.
    ballPlayed = true;
    for (const Ref<Fielder>& fielder : fielders) fielder->BallPlayed();
    if (curBallPath && !stumpController->stumpHit) PlanBackup(curBallPath, curBallAngle);
    newKeeper->BallPlayed();
}

void FielderController::PlanBackup(Ref<BallPath> path, float angle) {
    lastUsedBallPath = path;
    // Saved before a stunt can move the waypoint, so that Ready can put it back.
    lastBallPathPos = path->GetLastWaypointPosition();
    // Sorts a copy, because the order of nineFielders ties each man to his location. Men equally
    // far from the angle stay in roster order.
    Fielders nearest = nineFielders;
    std::ranges::stable_sort(nearest, {}, [&](const Ref<Fielder>& fielder) {
        return std::abs(fielder->fieldingAngle - angle);
    });
    using enum BallpathType;
    // The list made here is the one that StopFielding later tells to give up.
    switch (path->ballPathType) {
        case Dot:
        case Single:
        case Double:
        case Catch: backupFielders = {nearest.at(1), bowler, keeper}; break;
        case Four: backupFielders = {nearest.at(0), nearest.at(1), bowler, keeper}; break;
        case Sixer: backupFielders = {nearest.at(0), bowler, keeper}; break;
        case Defense: backupFielders = {keeper}; break;
        default: backupFielders.clear();
    }
}

void FielderController::DisableBall() {
    newKeeper->HoldBall();
}

void FielderController::UnAttendBall() {
    newKeeper->BallPlayed();
}

void FielderController::Reset() {
    newKeeper->Reset();
}

void FielderController::HandleOverThrow(Vec3 destination, Ref<Fielder> thrower, Ref<Ball> ball) {
    // One check runs at a time, so a new throw replaces the watch on the one before.
    CancelOverThrowCheck();
    overThrowCorutine = StartRoutine(CheckOverThrow(destination, thrower, ball));
}

Routine FielderController::CheckOverThrow(Vec3 destination, Ref<Fielder> thrower, Ref<Ball> ball) {
    // The product is positive while the ball is on the thrower's side of the target. With the
    // target at 0 and the thrower at 20, a ball at 5 gives 100 and one at -1 gives -20, which ends
    // the wait. Without this step a throw from 50 units away would count as an overthrow at once,
    // being already out of range.
    while (math::Dot(thrower->node->Position() - destination, ball->Position() - destination) > 0)
        co_await NextFrame();
    // A squared range of 1000 is about 31.6 units past the target.
    while (math::SquaredLength(ball->Position() - destination) < OVERTHROW_SQR_RANGE)
        co_await NextFrame();
    matchManager->OverThrow(ball);
}

void FielderController::OverThrow() {
    bowler->MoveToStump();
    keeper->MoveToStump();
}

void FielderController::StumpHit() {
    for (const Ref<Fielder>& fielder : fielders) fielder->StumpHit();
    StopFielding();
}

void FielderController::StopFielding() {
    for (const Ref<Fielder>& fielder : backupFielders) fielder->isGiveUpTriggered = true;
}

}  // namespace game

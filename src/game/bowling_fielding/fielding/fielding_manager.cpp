/*
 * Drives the fielding side through one ball. ResetFielders picks a formation and clears state from
 * the ball before, and ResetFielderPositions then places the fielders on it. When the stroke has a
 * path, StartFielding turns the path's type into a list of selected fielders and starts them.
 * FixedUpdate steps the selected fielders, counts down to a catch, sends the chasers off and halts
 * one of two who crowd each other. These steps are linked by _currSelectedFielder and by the flags
 * isFielding, playedOnce and isForcedCatch.
 */
#include "game/bowling_fielding/fielding/fielding_manager.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "game/batting/ball/ball.h"
#include "game/batting/ball/ball_path.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"
#include "game/batting/input/batting_joystick_pad.h"
#include "game/batting/strike/strike_controller.h"
#include "game/bowling_fielding/bowling/bowler.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/bowling_fielding/fielders/look_at_manager.h"
#include "game/bowling_fielding/fielding/premium_boundary_catcher_props.h"
#include "game/bowling_fielding/fielding/single_fielding_profile_controller.h"
#include "game/bowling_fielding/fielding/vek_fielder_controller.h"
#include "game/bowling_fielding/ground.h"
#include "game/foundation/util/find.h"
#include "game/match/director/match_manager.h"
#include "game/match/match_mode.h"
#include "game/multiplayer/match/multiplayer_game_manager.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

namespace {

/// The last strip before the rope is not played on.
constexpr float kRopeMargin = 3;
/// Two chasers who are this near each other, and their goals, are one too many.
constexpr float kCrowdingRange = 60;
// Scales the sum of two directions in StartCatchMiss, so when those are at right angles the ball
// runs on about 28 units, not 20.
constexpr float kMissRunsOn = 20;

}  // namespace

REGISTER(FieldingManager);

// The sort puts the highest ClipPriority first and keeps the listed order among equals.
// CheckPlayableAnimations depends on it, because it takes the first clip that fits.
void FieldingManager::Awake() {
    _instance = this;
    std::ranges::stable_sort(fieldingAnimations, std::greater{}, &FieldingAnimation::ClipPriority);
    allFielders = FindAllByType<VEK_FielderController>();
    bowlerFielder = matchManager->bowlingController->bowler->node->Get<VEK_FielderController>();
    batsman = matchManager->battingController->striker->node;
    for (const auto& fielder : allFielders) {
        fielder->batsman = batsman;
        fielder->bowler = bowlerFielder->node;
    }
}

void FieldingManager::Start() {
    ResetFielders();
    ResetFielderPositions();
}

float FieldingManager::PlayableRadius() const {
    return boundaryObjCollider->radius - kRopeMargin;
}

// The formation that owns the single closest position wins, however far away its other fielders
// stand. On a tie the earlier formation stays, as an equal distance is skipped. The result is null
// when no formation lists a position.
Ref<SingleFieldingProfileController> FieldingManager::FormationNearest(Vec3 point) const {
    Ref<SingleFieldingProfileController> nearest;
    float best = std::numeric_limits<float>::infinity();
    for (const auto& formation : fieldingProfiles) {
        for (const FieldingPositions position : formation->positions) {
            const float distance =
                math::Distance(formation->GetFielderPositionByEnum(position), point);
            if (distance >= best) continue;
            best = distance;
            nearest = formation;
        }
    }
    return nearest;
}

// Has to run before the stroke fills in its fields for the ball, since it clears
// ForcedFieldingFielder, InfielderCatch and flatCatch. It leaves currBallSplineMove alone, which
// is how the last stroke's end point is still known here after a 4 or 6.
void FieldingManager::ResetFielders(std::optional<int> currentRun) {
    const bool coverLastStroke =
        (currentRun == 4 || currentRun == 6) && currBallSplineMove &&
        matchManager->bowlingController->ballNftTypes != BallNftTypes::TwoFielderBall;
    // The last formation is kept for covering a stroke.
    const auto formation =
        coverLastStroke
            ? FormationNearest(currBallSplineMove->GetLastWaypointPosition())
            : fieldingProfiles.at(Random().Range(0, static_cast<int>(fieldingProfiles.size()) - 1));
    // ResetFielderPositions and GetCurrSelectedFieldingName use this as an index into
    // fieldingProfiles, so a profile's ProfileID must equal its place in that list.
    selectedFieldingID = formation->ProfileID;

    batsman = matchManager->battingController->striker->node;
    for (const auto& fielder : allFielders) {
        if (!fielder->isBowler) fielder->ResetFielder();
    }
    bowlerFielder->ResetFielder();
    _currSelectedFielder.clear();
    ForcedFieldingFielder = nullptr;
    playedOnce = isFielding = isForcedCatch = InfielderCatch = flatCatch = false;
    catchReachTime = TimeForCatch;
}

// Spots are numbered over the fielders without the bowler: if the bowler is third in allFielders,
// the fourth entry gets spot 2.
void FieldingManager::PlaceFielders(const SingleFieldingProfileController& formation) {
    int placed = 0;
    for (const auto& fielder : allFielders) {
        if (fielder->isBowler) continue;
        fielder->node->SetPosition(formation.GetFielderPosition(placed++, fielder.Get()));
        ground::Face(*fielder->node, {});
    }
}

// Places the formation that ResetFielders chose, so it belongs after that call.
void FieldingManager::ResetFielderPositions() {
    PlaceFielders(*fieldingProfiles.at(selectedFieldingID));
    isBotNftCatch = false;
}

void FieldingManager::SetToNftFielding() {
    PlaceFielders(*nftFieldingProfile);
}

std::string FieldingManager::GetCurrSelectedFieldingName() const {
    return fieldingProfiles.at(selectedFieldingID)->node->name;
}

// A Dot skips the statistics and only brings up the waiting message. A Bodyhit does both in a mode
// that reports statistics.
void FieldingManager::SetCurrentBallPathType(BallpathType type) {
    _currBallPathType = type;
    if (type != BallpathType::Dot &&
        ReportsFieldingStats(DataBankManager::Instance()->GetCurrentGameMode()))
        matchManager->mpGameManager->UpdateScoreStats(type);
    if (type == BallpathType::Dot || type == BallpathType::Bodyhit)
        matchManager->ShowWaitingMessage(true, WaitingMessageType::SyncingData);
}

bool FieldingManager::ReportsFieldingStats(GameMode mode) {
    return mode != GameMode::None && mode != GameMode::WorldCup;
}

void FieldingManager::SetTargetFielderToMove(Fielders fielders, BallpathType type) {
    _currSelectedFielder = std::move(fielders);
    _currBallPathType = type;
    isFielding = true;
}

// A BowlerCatch starts its clip at once and leaves the selection and isFielding as they were. The
// other types select at least one fielder through SetTargetFielderToMove, which also lets
// FixedUpdate begin.
void FieldingManager::StartFielding(Ref<BallPath> path) {
    currBallSplineMove = path;
    currPathPointList = path->GetAllWaypoints();
    // Both InfielderCatch and flatCatch must be set by now to get the shorter time, by default
    // 1.75 seconds instead of 3.2.
    catchReachTime = IsFlatInfieldCatch() ? TimeForFlatCatch : TimeForCatch;
    bowlerFielder->ResetFielder();

    const BallpathType type = path->ballPathType;
    switch (type) {
        case BallpathType::Dot: SetTargetFielderToMove({bowlerFielder}, type); break;
        case BallpathType::FielderCatch:
            SetTargetFielderToMove({CatchFielder}, type);
            isForcedCatch = true;
            break;
        case BallpathType::BowlerCatch:
            CatchFielder = bowlerFielder;
            bowlerFielder->PlayBowlerCatchAnimation();
            SetCurrentBallPathType(type);
            break;
        default:
            // A forced fielder goes alone; otherwise the end of the path decides who chases.
            SetTargetFielderToMove(ForcedFieldingFielder
                                       ? Fielders{ForcedFieldingFielder}
                                       : GetNearestFieldersList(path->GetLastWaypointPosition()),
                                   type);
    }
    for (const auto& fielder : _currSelectedFielder) fielder->StartFielding();
}

void FieldingManager::FixedUpdate() {
    // A fielder's step may change who is selected.
    for (const auto& fielder : Fielders(isFielding ? _currSelectedFielder : Fielders{})) {
        // The loop walks a copy, so a step that calls LeaveBallTo cannot upset the iteration.
        // Whoever was dropped from the live list in the meantime is skipped.
        if (Holds(_currSelectedFielder, fielder)) fielder->FieldingUpdate();
    }
    if (!isFielding || playedOnce) return;
    if (_currBallPathType == BallpathType::FielderThrow ||
        _currBallPathType == BallpathType::BowlerCatch)
        return;

    catchReachTime -= Time::Delta();
    for (const auto& fielder : _currSelectedFielder) {
        if (_currBallPathType == BallpathType::FielderCatch && IsCatchDue(*fielder)) {
            fielder->PlayFielderCatchAnimation();
            playedOnce = true;
        }
        // The chase below would pull the waiting catcher off his spot, so a forced catch leaves
        // before it.
        if (isForcedCatch) return;
        // StopAllFielderMovingExcept sets movedForCurrBall, which keeps a fielder it ruled out
        // from being sent off again here.
        if (!fielder->canMoveTowardsBall && !fielder->movedForCurrBall)
            fielder->MoveFielderTowardsBallPoint();
        KeepChasersApart(*fielder);
    }
}

// An UpperHandCatch goes by how near the ball is, the others by the clock. With 3.2 seconds to the
// catch and a catchTriggerValue of 1.2, the clip starts about 2 seconds after StartFielding.
bool FieldingManager::IsCatchDue(const VEK_FielderController& fielder) const {
    if (catchType != CatchType::UpperHandCatch) return catchReachTime <= catchTriggerValue;
    return math::Distance(Vec2(fielder.Position()), Vec2(cricketBall->Position())) <
           CatchAnimationDistance;
}

// Stops at most one fielder per call. Two chasers 40 units apart with 100 and 130 units left to
// run are crowding, so the one with 130 stops.
void FieldingManager::KeepChasersApart(VEK_FielderController& fielder) {
    const auto left = [](const VEK_FielderController& chaser) {
        return math::Distance(chaser.Position(), chaser.moveEndPosition);
    };
    if (!fielder.canMoveTowardsBall) return;
    for (const auto& other : _currSelectedFielder) {
        if (other.Get() == &fielder || !other->canMoveTowardsBall) continue;
        if (math::Distance(fielder.Position(), other->Position()) > kCrowdingRange ||
            std::abs(left(fielder) - left(*other)) > kCrowdingRange)
            continue;
        // A chaser who is already checking for the pick-up keeps the ball even if he has further
        // to go. When both have equally far to go, the other one stops.
        return (other->checkForBallPick || left(fielder) > left(*other) ? fielder : *other)
            .StopMoving();
    }
}

void FieldingManager::StopAllFielderMoving() {
    StopAllFielderMovingExcept(nullptr);
}

// Also halts those who are waiting to pick up, but does not touch movedForCurrBall. While
// isFielding holds, FixedUpdate may therefore send them off again.
void FieldingManager::StopAllFielder() {
    for (const auto& fielder : _currSelectedFielder) {
        if (fielder->canMoveTowardsBall || fielder->checkForBallPick) fielder->StopMoving();
    }
}

// Marks the standing fielders too, not just the running ones. A null keep matches nobody, so the
// whole selection stops.
void FieldingManager::StopAllFielderMovingExcept(const VEK_FielderController* keep) {
    for (const auto& fielder : _currSelectedFielder) {
        if (fielder.Get() == keep) continue;
        fielder->movedForCurrBall = true;
        if (fielder->canMoveTowardsBall) fielder->StopMoving();
    }
}

// The others must be stopped first, since the stop loop goes over the list that is replaced next.
void FieldingManager::LeaveBallTo(VEK_FielderController& fielder) {
    StopAllFielderMovingExcept(&fielder);
    _currSelectedFielder = {&fielder};
}

// CatchMissFielder must be set before this call. After a dive the ball drops to the ground below
// the hand; otherwise it lands a little beyond its present position.
void FieldingManager::StartCatchMiss(bool isDive) {
    const Ref<BallPath> path = matchManager->fielderController->catchMiss;
    const Vec3 hand = CatchMissFielder->rightHandObj->Position();
    const Vec3 onward = (CatchMissFielder->node->Forward() + node->Right()) * kMissRunsOn;
    path->SetLastWaypoint(
        BallPath::GroundLocation(isDive ? hand : cricketBall->Position() + onward));
    cricketBall->FollowBallPath(path, PlayerType::Fielder, hand, false);
    ++cricketBall->groundPitchCount;
}

// Returns true only after it has started a pick-up, so it is more than a test. Both bands include
// their limits.
bool FieldingManager::CheckPlayableAnimations(VEK_FielderController& fielder, Vec3 point) {
    if (math::Length(point) > PlayableRadius()) return false;
    // Only the fielder's position is flattened, so the ball's height adds to this distance. The
    // height band is checked against the given point instead, which need not be where the ball is
    // now.
    const float distance =
        math::Distance(ground::Flat(fielder.Position()), cricketBall->Position());
    const bool runningAway = fielder.currDirection == MovingDirection::AwayFromThePitch;
    for (const FieldingAnimation& pick : fieldingAnimations) {
        if (!pick.isEnabled || point.y < pick.Anim_MinY || point.y > pick.Anim_MaxY) continue;
        if (distance < pick.Play_MinDistance || distance > pick.Play_MaxDistance) continue;
        if (pick.animationFor == FielderAnimation::Pick_Moving && runningAway) continue;
        fielder.PickUp(pick.animationFor);
        return true;
    }
    return false;
}

float FieldingManager::CatchTime(const VEK_FielderController& fielder, float x, float z) const {
    if (randomCelebration == 1) return 50;
    // Folding at 180 treats opposite directions alike: a bearing of 250 becomes 70, which is
    // square, and 200 becomes 20, which is not.
    const float angle = std::fmod(ground::Bearing({x, 0, z}), 180.0f);
    const bool squareOfTheWicket = angle >= 30 && angle < 150;
    if (!squareOfTheWicket) return 80;
    if (!fielder.IsOutField) return 90;
    return randomCelebration == 2 ? 120 : 135;
}

bool FieldingManager::isAnyFielderInForcedWait() const {
    return std::ranges::any_of(_currSelectedFielder,
                               [](const auto& fielder) { return fielder->forcedWait; });
}

void FieldingManager::Play_Wicket_ScrollUVAnimation(float delay) {
    matchManager->Play_Wicket_ScrollUVAniamtion(delay);
}

void FieldingManager::HideAllFielders() {
    for (const auto& fielder : allFielders) fielder->SetActive(false);
}

void FieldingManager::PlayCelebration() {
    for (const auto& fielder : allFielders) fielder->PlayCelebration();
}

void FieldingManager::StopAllFielderLooKat() {
    for (const auto& fielder : allFielders) fielder->lookAtManager->StopLookAt();
}

}  // namespace game

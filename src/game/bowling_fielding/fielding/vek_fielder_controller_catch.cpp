
/*
 * Carries a fielder, or the bowler, from the start of a catching clip until the ball leaves his
 * hand. A play method starts the clip, paces it to the ball's path and sets `isReaching`; `Update`
 * then steers the hand until `SetBallToFieldersHand` attaches the ball. `AssignBallToFieldersHand`
 * settles whether he misses, lets the clip finish by itself, or goes on to `StartThrowToStumps`,
 * which celebrates or throws. A planned drop branches off at `CatchDrop` instead. The manager's
 * path type and the ball's `groundPitchCount` tell a clean catch from a pick-up throughout.
 */
#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "game/batting/ball/ball.h"
#include "game/batting/ball/ball_path.h"
#include "game/batting/strike/strike_controller.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/bowling_fielding/fielders/fielder_animator.h"
#include "game/bowling_fielding/fielders/look_at_manager.h"
#include "game/bowling_fielding/fielding/ball_grip.h"
#include "game/bowling_fielding/fielding/ball_meeting.h"
#include "game/bowling_fielding/fielding/fielding_manager.h"
#include "game/bowling_fielding/fielding/vek_fielder_controller.h"
#include "game/bowling_fielding/ground.h"
#include "game/match/director/match_manager.h"
#include "game/presentation/audio/sound_manager.h"
#include "game/presentation/cameras/camera_manager.h"
#include "game/presentation/commentary/commentary_manager.h"

namespace game {

namespace {

using enum FielderAnimation;

// `celebrationIndex` picks from these, so it has to stay from 0 to 6.
constexpr FielderAnimation kCelebrations[] = {
    FielderCelebration,  FielderCelebration2, FielderCelebration3, FielderCelebration4,
    FielderCelebration5, FielderCelebration6, FielderCelebration7};
constexpr float kBoardFlashDelay = 1.5f;
/// Shares of the way that he turns in a second.
constexpr float kTurnToThrow = 8;
constexpr float kFade = 0.15f;

/// A throw to the bowler's chest takes `reachTime` from less than `below` units.
struct ThrowTiming {
    float below, reachTime;
};
// Must ascend, since the first row above the distance wins: 200 units gives 1, exactly 300 gives
// 1.75, and 500 or more matches no row and falls back to `kLongThrowTime`.
constexpr ThrowTiming kThrowTimings[] = {{150, 0.5f}, {300, 1}, {500, 1.75f}};
constexpr float kLongThrowTime = 2, kBounceFrom = 500, kChestHeight = 10;
/// How far along a long throw it bounces.
constexpr float kBounceAt = 0.75f;

void SetTiming(BallWaypointTarget& waypoint, float reachTime, float speed) {
    waypoint.reachTime = reachTime;
    waypoint.speed = speed;
}

/// The clip goes on to its own celebration.
bool CelebratesByItself(FielderAnimation clip) {
    // Every enumerator from `Catch_And_Celebrate3` on counts, so a clip added at the end of the
    // enum is taken to celebrate by itself.
    return clip == Catch_And_Celebrate || clip == Catch_And_Celebrate2 ||
           clip >= Catch_And_Celebrate3;
}

/// The clip goes on to its own throw.
bool ThrowsByItself(FielderAnimation clip) {
    // The range is inclusive and depends on the order of the enum.
    return clip == Pick_Moving || clip == Pick_Sliding ||
           (clip >= Pick_Side_Run && clip <= Pick_One_Hand_L);
}

/// A clip that reaches for a catch, and so can be beaten by a ball on its way over the rope or miss
/// with a dive. The in-field and card catches, from `InfieldDiveCatch` on, always take it.
bool ReachesForACatch(FielderAnimation clip) {
    if (clip >= InfieldDiveCatch) return false;
    // Judged by the enumerator's name in lower case, so renaming a clip can change whether it is
    // able to miss.
    const std::string name = text::Lower(enums::Name(clip));
    return text::Contains(name, "catch") || text::Contains(name, "dive");
}

}  // namespace

Ref<Node> VEK_FielderController::TakingHand() const {
    // `SetBallToFieldersHand` asks for the same grip, so the hand that is steered is also the one
    // that receives the ball.
    const bool left =
        BallGrip::For(Animation(), isBowler, TheBall().groundPitchCount > 0).InLeftHand();
    return left ? leftHandObj : rightHandObj;
}

void VEK_FielderController::Update() {
    if (!isReaching) return;
    const Ball& ball = TheBall();
    const BallpathType type = _fieldingManager->_currBallPathType;
    const bool catching = type == BallpathType::FielderCatch || type == BallpathType::BowlerCatch;
    // A catch aims at the end of the ball's path, where the two are to meet; a pick-up follows the
    // ball itself.
    const Vec3 point = catching ? ball.ballPath->GetLastWaypointPosition() : ball.Position();
    ReachFor(*animator, *TakingHand(), point,
             type == BallpathType::BowlerCatch ? kBowlerCatchEvent : kBallToHandEvent);
}

void VEK_FielderController::PlayBowlerCatchAnimation() {
    BowlingController::_instance->StopMoveBowler();
    animator->CrossFade("ReceiveBall", kFade);
    // Paced to the bowler's own event, the one that `Update` reaches for when the path type is
    // `BowlerCatch`.
    PaceToMeetBall(*animator, "ReceiveBall", kBowlerCatchEvent,
                   *_fieldingManager->currBallSplineMove);
    isReaching = true;
}

void VEK_FielderController::PlayFielderCatchAnimation() {
    FieldingManager& manager = *_fieldingManager;
    const FielderAnimation clip = AnimationOf(manager.catchType);
    SetAnimation(clip);
    isReaching = true;
    // The other catches are timed, and laid out along the way that he faces now.
    if (clip == Catch_UpperHand) {
        Watch(bowler->Position(), kTurnToThrow);
        PaceToMeetBall(*animator, enums::Name(clip), kBallToHandEvent, *currBallSplineMove);
    } else {
        PaceToMeetBall(*animator, manager.catchTriggerValue, *currBallSplineMove);
    }
    if (manager.isFusorCatch) manager.ShowCatchName(static_cast<int>(clip), false, nullptr);
    // A planned drop still shows the catch's name, but the wicket board, the record and the
    // comment are kept for a catch that holds.
    if (manager.isCatchDrop) return;

    manager.Play_Wicket_ScrollUVAnimation(kBoardFlashDelay);
    const Vec3 at = Position();
    if (manager.isFusorCatch)
        manager.RecordFusorCatch(
            static_cast<int>(clip),
            fmt::format("{},{},{}", text::Number(at.x), text::Number(at.y), text::Number(at.z)));
    CatchCommentary();
}

void VEK_FielderController::CatchCommentary() const {
    const bool standing = _fieldingManager->catchType == CatchType::UpperHandCatch;
    CommentaryManager::Instance->PlayComment(standing ? CommentTypes::FielderCatch
                                                      : CommentTypes::DiveCatch);
}

void VEK_FielderController::PlayFielderCatchCelebration() {
    // Comes before the celebration, because the grip depends on the current clip and
    // `PlayCelebration` replaces it.
    SetBallToFieldersHand();
    lookAtManager->StopLookAt();
    PlayCelebration();
    didCatchBall = true;
}

void VEK_FielderController::PlayCelebration() {
    SoundManager::instance->PlayWicketSound();
    CameraManager::_instance->EnableCatchCamera();
    SetAnimation(kCelebrations[celebrationIndex]);
}

void VEK_FielderController::CatchDrop() {
    FieldingManager& manager = *_fieldingManager;
    if (!manager.isCatchDrop) return;
    manager.CanPlayMissCatch = false;
    // With the type no longer `FielderCatch`, `Update` follows the ball itself and
    // `StartThrowToStumps` cannot celebrate this ball as a catch.
    manager._currBallPathType = BallpathType::CatchDrop;

    Ball& ball = TheBall();
    ball.Stop();
    ball.node->SetParent(nullptr);
    const Vec3 hand = ball.Position();
    BallPath& path = *manager.catchDropPath;
    path.node->SetPosition(ground::Flat(hand));
    // The yaw comes from where he stands about the origin, not from where he faces: at x 100, z
    // 100 it is 45 degrees. The path's node lies on the ground below the hand, while the ball sets
    // out from the hand itself.
    path.node->SetEulerAngles({0, ground::Bearing(Position()), 0});
    ball.FollowBallPath(&path, PlayerType::Fielder, hand, false);
    CommentaryManager::Instance->PlayComment(CommentTypes::CatchDrop);
}

void VEK_FielderController::GoForBallAfterCatchDrop() {
    if (!_fieldingManager->isCatchDrop) return;
    PickBallAfterCatchMiss = true;
    SetAnimation(Run);
    // Counts the drop as a bounce, so a later pick-up uses the grip for a ball that has pitched
    // and ends in a throw, not a celebration.
    ++TheBall().groundPitchCount;
}

// The checks run in order. A clip that does not reach for a catch, or a miss already flagged,
// returns false. A ball bound for the rope beats any reaching clip, and nobody else is sent after
// it here. Otherwise only `Catch_Dive` misses, and the nearest fielder takes over the chase.
bool VEK_FielderController::MissesTheBall() {
    FieldingManager& manager = *_fieldingManager;
    const FielderAnimation clip = Animation();
    if (!ReachesForACatch(clip) || isCatchMiss || isDiveCatchMiss) return false;
    CanCatchBall = clip != Catch_Dive;
    if (IsBoundaryBall()) return true;
    if (CanCatchBall) return false;

    isDiveCatchMiss = true;
    manager.CatchMissFielder = this;
    manager.GetNearestFielder(BallPosition())->TakeOverChase();
    return true;
}

void VEK_FielderController::AssignBallToFieldersHand() {
    if (isBowler) {
        SetBallToFieldersHand();
        return node->Get<FielderAnimator>()->EndBall();
    }
    if (MissesTheBall()) return;
    SetBallToFieldersHand();
    const FielderAnimation clip = Animation();
    // A clip with its own throw only needs him turned to the bowler, and one with its own
    // celebration is left to run; starting another clip here would cut either short.
    if (ThrowsByItself(clip)) {
        Watch(bowler->Position(), kTurnToThrow);
    } else if (!CelebratesByItself(clip) && clip != Catch_Dive) {
        StartThrowToStumps();
    }
}

void VEK_FielderController::SetBallToFieldersHand() {
    // Ends the steering in `Update` and puts the clip back to normal speed. The ball is parented
    // before it is placed, since the grip's offset is in the hand's space.
    isReaching = false;
    animator->speed = 1;
    Ball& ball = TheBall();
    ball.Stop();
    const BallGrip grip = BallGrip::For(Animation(), isBowler, ball.groundPitchCount > 0);
    ball.node->SetParent(grip.InLeftHand() ? leftHandObj : rightHandObj);
    ball.node->SetLocalPosition(grip.Offset());
}

void VEK_FielderController::StartThrowToStumps() {
    if (isBowler || TheBall().reachedBoundary) return;
    _fieldingManager->StopFielding();
    // After a miss he has nothing to throw. Clearing the flags lets `MissesTheBall` judge his next
    // reach afresh, and the nearest fielder goes for the ball.
    if (!CanCatchBall || isCatchMiss || Animation() == Catch_Dive) {
        CanCatchBall = true;
        isCatchMiss = isDiveCatchMiss = false;
        return _fieldingManager->GetNearestFielder(BallPosition())->TakeOverChase();
    }
    EndRun();
    // By the path's type and not by its bounces, since a stroke can be picked up on its first leg.
    if (_fieldingManager->_currBallPathType == BallpathType::FielderCatch &&
        TheBall().groundPitchCount == 0)
        return PlayFielderCatchCelebration();
    Watch(bowler->Position(), kTurnToThrow);
    // A clip that contains its own throw must not be replaced by `Throw`.
    if (!ThrowsByItself(Animation())) SetAnimation(Throw);
}

// Both paths belong to the `FielderController` and are changed in place, so each throw has to set
// their waypoints and timings again.
Ref<BallPath> VEK_FielderController::PrepareThrowPath() const {
    const FielderController& side = *MatchManager::Instance->fielderController;
    const Vec3 from = Position(), to = bowler->Position();
    const float distance = math::Distance(from, to);
    const float shotAngle = _fieldingManager->strikeController->currentShotAngle;
    const Ref<BallWaypointTarget> bounce = side.bpThrowpitch->GetBeforeLastWaypointTarget();

    Ref<BallPath> path = side.bpThrow;
    // A throw from 600 units with a shot angle of 90 bounces 450 units along. At an angle of 10,
    // or from exactly 500 units, it goes direct in `kLongThrowTime`.
    if (distance > kBounceFrom && shotAngle > 30 && shotAngle < 330 && bounce) {
        path = side.bpThrowpitch;
        bounce->SetPosition(BallPath::GroundLocation(math::Lerp(from, to, kBounceAt)));
        SetTiming(*bounce, kLongThrowTime, 1.155f);
        SetTiming(*path->GetLastWaypointTarget(), 0.9f, 1.125f);
    } else {
        const auto timing = std::ranges::find_if(
            kThrowTimings, [&](const ThrowTiming& row) { return distance < row.below; });
        SetTiming(*path->GetLastWaypointTarget(),
                  timing == std::end(kThrowTimings) ? kLongThrowTime : timing->reachTime, 1);
    }
    path->SetLastWaypoint(to + kUp * kChestHeight);
    return path;
}

void VEK_FielderController::ThrowBallToStumps() {
    if (isBowler) return;
    _fieldingManager->StopFielding();
    Ball& ball = TheBall();
    // The old destinations and the hand's parenting are removed before the ball gets its new path.
    // The throw leaves from the right hand, whichever hand held the ball.
    ball.Hold();
    ball.RemoveAllDestinations();
    ball.node->SetParent(nullptr);
    ball.EnableTrail(true);
    ball.FollowBallPath(PrepareThrowPath(), PlayerType::Fielder, rightHandObj->Position(), false);
    SetAnimation(Idle);
    _fieldingManager->StopAllFielderMovingExcept(this);
}

}  // namespace game

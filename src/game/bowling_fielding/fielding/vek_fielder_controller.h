#pragma once

#include <optional>

#include "engine/assets/asset.h"
#include "engine/core/color.h"
#include "engine/scene/behaviour.h"
#include "game/bowling_fielding/fielding/fielding_enums.h"
#include "game/prelude.h"

namespace engine {
class Animator;
class Renderer;
class SpriteRenderer;
struct Material;
}  // namespace engine

namespace game {

class Ball;
class BallPath;
class FieldingManager;
class LookAtManager;

/// What one fielder, or the bowler, does about a ball that has been hit: the chase, the pick-up or
/// the catch, and the throw. The manager drives him; the events of his clips finish the job.
class VEK_FielderController : public Behaviour {
public:
    bool isBowler = false;
    Ref<Animator> animator;
    Ref<LookAtManager> lookAtManager;
    Ref<Node> rightHandObj, leftHandObj;
    Ref<Node> batsman, bowler;
    /// None until a formation has placed him.
    std::optional<FieldingPositions> currEnumPosition;
    /// From +z towards +x.
    float fielderAngleFromCenter = 0;

    // ---- This ball.
    /// He is running; he has arrived and waits to pick up; he has started his run.
    bool canMoveTowardsBall = false, checkForBallPick = false, movedForCurrBall = false;
    /// Where he runs to, at his own height.
    Vec3 moveEndPosition;
    MovingDirection currDirection{};
    bool IsOutField = false;
    /// He waits for a three that rolls his way.
    bool forcedWait = false;
    bool didCatchBall = false, canUpdateCatchPosition = true;
    bool isCatchMiss = false, isDiveCatchMiss = false, CanCatchBall = true;

    Vec3 Position() const { return node->Position(); }
    bool IsFielderOutFielder() const;
    FielderAnimation Animation() const;
    void SetAnimation(FielderAnimation value);
    void SetBatsman(Ref<Node> value) { batsman = value; }
    void SetBowler(Ref<Node> value) { bowler = value; }

    // ---- The chase.
    void ResetFielder();
    void StartFielding();
    void MoveFielderTowardsBallPoint();
    /// One fixed step.
    void FieldingUpdate();
    void StopMoving();
    /// Makes him the only one who goes for the ball, wherever it lies now.
    void TakeOverChase();
    /// Ends his run, and those of the others, and starts that pick-up.
    void PickUp(FielderAnimation pick);
    void PlayFielderReadyForCatch();

    // ---- The catch and the throw.
    void PlayBowlerCatchAnimation();
    void PlayFielderCatchAnimation();
    void PlayCelebration();
    void CatchDrop();
    void GoForBallAfterCatchDrop();
    /// His hand has reached the ball.
    void AssignBallToFieldersHand();
    void SetBallToFieldersHand();
    /// Decides between celebrating a catch and throwing.
    void StartThrowToStumps();
    void ThrowBallToStumps();

    void SetJersey(const Asset<Material>& material);
    /// Colours his dot on the radar as that of a fielder who has a card, or has none.
    void MarkOnMiniMap(bool hasCard);

private:
    void Update() override;

    Ball& TheBall() const;
    Vec3 BallPosition() const;
    float DistanceToBall() const { return math::Distance(Position(), BallPosition()); }
    bool IsFacingAway() const { return currDirection == MovingDirection::AwayFromThePitch; }
    /// The ball is farther from the bat than he is.
    bool HasBallPassed() const;
    bool IsFielderFrontOfBall() const;
    bool IsBallAcrossHisPath() const;
    bool IsBallOnHisRight() const;
    /// The ball will reach the rope, whatever he does.
    bool IsBoundaryBall() const;
    /// Where the ball will be when a pick-up that starts now takes it.
    Vec3 BallPositionAtPick() const;

    void setInitialTargetMovePoint();
    void SetTarget(Vec3 point);
    void ChaseDroppedBall();
    bool ShouldRunAndPick() const;
    void OnMoveTowardsBall();
    bool TrySlide();
    bool TryPickOnTheRun();
    void FollowBall();
    void Arrive();
    void CheckForBallPicking();
    void TryToStopLoftedFour();
    void ReadyHimself();
    void Pick();
    void RunAndPick();
    void EndRun();
    /// `speed` is the share of the way that he turns in a second.
    void Watch(Vec3 point, float speed);
    void ResumeChase();
    void Lunge(FielderAnimation lunge);

    void PlayFielderCatchCelebration();
    void CatchCommentary() const;
    bool MissesTheBall();
    Ref<Node> TakingHand() const;
    Ref<BallPath> PrepareThrowPath() const;

    std::vector<Ref<Renderer>> costumeRenderer;
    OptionalRef<SpriteRenderer> FielderMinimap;
    Color NonNftFielderColor = kWhite, NftFielderColor = kWhite;
    Ref<FieldingManager> _fieldingManager;

    Ref<BallPath> currBallSplineMove;
    Vec3 lastBallPosition, ballVelocity;
    bool isWaitingToPickBall = false, crossBallOnce = false;
    /// His clip is on its way to the ball, and his hand is steered onto it.
    bool isReaching = false;
    bool PickBallAfterCatchMiss = false;
    int celebrationIndex = 0;

    REFLECT(VEK_FielderController, isBowler, animator, lookAtManager, rightHandObj, leftHandObj,
            costumeRenderer, FielderMinimap, NonNftFielderColor, NftFielderColor, _fieldingManager,
            CatchDrop, GoForBallAfterCatchDrop);
};

}  // namespace game

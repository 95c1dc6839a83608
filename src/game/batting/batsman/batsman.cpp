/*
 * Runs a batsman between balls: his end of the pitch, his stance and his shuffle across the
 * crease. `Ready` clears the state of the last ball and places him, which also decides whether he
 * is striker or non-striker. Until the ball is delivered, `Move` chooses a direction and `Update`
 * slides him by the slider; after that, `Update` only watches for a ball to leave. `destination`
 * and the run goals are set together in `TakePlace`, so they agree on his end.
 */
#include "game/batting/batsman/batsman.h"

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/slider.h"
#include "game/batting/ai/ai_batsman.h"
#include "game/batting/batsman/animation_hit_point_finder.h"
#include "game/batting/batsman/bat_reach.h"
#include "game/batting/batsman/body_hit_detector.h"
#include "game/batting/batsman/hit_trigger.h"
#include "game/batting/controller/batting_controller.h"
#include "game/cards/appearance/character_customizer.h"
#include "game/foundation/config/game_data.h"
#include "game/match/match_mode.h"
#include "platform/storage/prefs.h"

namespace game {
namespace {

/// How far the slider's ends take him, and the share of the way that he goes in a second.
constexpr float kShuffleRange = -8, kShuffleRate = 0.9f;
constexpr float kStepFadeSeconds = 0.12f;

}  // namespace

REGISTER(Batsman);
REGISTER(HitTrigger);

void Batsman::OnEnable() {
    if (IsWorldCupMode()) SetWorldCupCostume();
}

void Batsman::Start() {
    platform::Prefs::SetInt("PREFS_BATKIT_ID", 0);
    shotTimings = BatsmanShotAnimationsXML::LoadShotDetails();
    // Only the striker builds the hit points.
    if (IsStriker()) animationHitPointFinder->FindHitPoints(battingController->dropShotProperty);
    DecideOnFakeShadow();
    LoadBat();
}

void Batsman::Update() {
    if (isNonStriker) return;
    if (!isBallDelivered) return Shuffle();
    // Centres the slider without notifying its listeners, so the next ball starts from the middle.
    if (MovementSlider) MovementSlider->SetValueSilently(0);
    slideLerp = 0;
    LeaveBallWhenClose();
}

void Batsman::Ready() {
    // Comes before `ChangePos`, which plays the chosen stance.
    ChooseStance();
    DecideOnFakeShadow();
    currentState = State::Idle;
    swinging.Stop();
    animator->speed = 1;
    reach->Rest();
    aiBatsman->Reset();
    wicket = bodyHit = isBallDelivered = ballPlayed = ballLeft = cancelRun = ballReachingStump =
        false;
    selectedShot = {};
    // An unfinished run swaps the ends before `ChangePos` reads `destination`. The flag is set at
    // the same time, so the swap is not repeated.
    if (!std::exchange(destinationReached, true)) SwapDestinations();
    // A left-hander is the same model mirrored in x.
    node->SetLocalScale({isLeftHand ? -1 : 1, 1, 1});
    ChangePos();
    // `ChangePos` has just set `isNonStriker`, so this check cannot move above it.
    if (isNonStriker) PlayNonStrikerIdle();
    EnableHitDetectors(true);
}

void Batsman::ChooseStance() {
    const int index = playerProfile.battingOrder - 1;
    const bool isCareer = GameData::MatchFormat() == GameData::kFormatCareer;
    // The batting order counts from 1: number 3 takes stance 2 of the list, counted from 0. A
    // career match, or an order outside the list, takes the first, so the list must not be empty.
    stance =
        clips.stances.at(!isCareer && index >= 0 && index < std::ssize(clips.stances) ? index : 0);
    if (isCareer && !aiBatsman->enableAutoPlay)
        stance = platform::Prefs::GetString("PREFS_MYCAREER_BATTINGSTANCE", "stance_pellam");
    // Makes the end of a shuffle fade back into this same stance.
    clips.walkToIdle.state = stance;
}

void Batsman::ChangePos() {
    TakePlace(destination);
    isNonStriker = destination == Destination::NonStrikerPoint;
    if (isNonStriker) return battingController->SetNonStriker(this);
    battingController->SetStriker(this);
    animator->Play(stance);
}

void Batsman::UpdateSide(BowlingSide side) {
    bowlingSide = side;
    // Once the over is complete his end comes from `destination`; during it, from his present
    // role. The role itself is not changed here.
    const bool atBowlersEnd = battingController->isOverComplete
                                  ? destination == Destination::NonStrikerPoint
                                  : isNonStriker;
    TakePlace(atBowlersEnd ? Destination::NonStrikerPoint : Destination::StrikerPoint);
    if (atBowlersEnd) PlayNonStrikerIdle();
}

void Batsman::TakePlace(Destination end) {
    const BattingController& side = *battingController;
    const bool onStrike = end == Destination::StrikerPoint;
    const Ref<Node> place = onStrike ? side.strikerPlace : side.nonStrikerPlace;
    node->SetPosition(place->Position());
    node->SetRotation(place->Rotation());
    // Old and new are made equal, for the end and for the goal, as he now stands there with no run
    // begun.
    destination = oldDestination = end;
    newGoal = oldGoal = onStrike
                            ? RunGoal{side.StrikerReachBegin(), side.StrikerCreaseBegin()}
                            : RunGoal{side.NonStrikerReachBegin(), side.NonStrikerCreaseBegin()};
    targetStump = onStrike ? StumpLocation::Upper : StumpLocation::Lower;
    // Reads the node's x, so it must follow the placing.
    SetBatsmanVector();
}

void Batsman::PlayNonStrikerIdle() {
    // The left clip serves a left-hander with the bowler on the right side, and a right-hander
    // with the bowler on the left.
    animator->Play((bowlingSide == BowlingSide::Right) == isLeftHand ? clips.nonStrikerIdleLeft
                                                                     : clips.nonStrikerIdleRight);
}

void Batsman::Reset() {
    currentState = State::Idle;
    movementDirection = SwipeTouch::End;
    powerAgainstBowler = 0;
    aiBatsman->Reset();
    if (battingController->IsFirstBall()) animator->Play(clips.standIdle);
    reach->Rest();
}

void Batsman::Move(SwipeTouch direction) {
    if (isBallDelivered) {
        // Once the ball is delivered, any direction only ends the walk. The exchange lets the fade
        // happen once, and a stroke already played is not interrupted.
        if (std::exchange(movementDirection, SwipeTouch::End) != SwipeTouch::End && !ballPlayed)
            animator->CrossFade(stance, kStepFadeSeconds);
        return;
    }
    // Repeating a direction waits until the step's delay is over, while a new direction takes
    // effect at once.
    if (direction == movementDirection && Time::Now() < movementDelay) return;
    movementDirection = direction;
    const std::pair<SwipeTouch, const BatsmanClips::Step&> steps[] = {
        {SwipeTouch::Begin, clips.idleToWalk},
        {SwipeTouch::End, clips.walkToIdle},
        {SwipeTouch::Right, clips.moveBackward},
        {SwipeTouch::Left, clips.moveForward}};
    for (const auto& [touch, step] : steps) {
        if (touch != direction) continue;
        animator->CrossFade(step.state, kStepFadeSeconds);
        movementDelay = Time::Now() + step.delay;
    }
}

void Batsman::SetBatsmanVector() {
    slideFromX = node->Position().x;
    slideLerp = 0;
}

void Batsman::Shuffle() {
    if (!MovementSlider ||
        (movementDirection != SwipeTouch::Right && movementDirection != SwipeTouch::Left))
        return;
    slideLerp += kShuffleRate * Time::Delta();
    Vec3 position = node->Position();
    // With the slider at 0.5 he heads for x = -4. The share grows by 0.9 a second, so a full slide
    // takes about 1.1 seconds.
    position.x = math::Lerp(slideFromX, kShuffleRange * MovementSlider->Value(), slideLerp);
    node->SetPosition(position);
    battingController->BatsmanMoving(*this);
    if (slideLerp < 1) return;
    // The next slide begins from where this one ended.
    SetBatsmanVector();
    battingController->MoveStriker(SwipeTouch::End);
}

void Batsman::EnableHitDetectors(bool enable) {
    for (const auto& detector : bodyHitDetectors) detector->Enable(enable);
}

void Batsman::PlayStrikerIdleAnim() {
    animator->Play(clips.strikerIdle);
}

void Batsman::DrinkWater() {
    battingController->ImproveStrikerConfidence();
}

void Batsman::Wicket() {
    // A running batsman is only flagged and stays in `Run`; an idle one is out at once. In other
    // states neither line applies.
    if (currentState == State::Run) wicket = true;
    if (currentState == State::Idle) currentState = State::Out;
}

}  // namespace game

/*
 * Takes the batting side through one delivery, from readiness to the end of the ball or over.
 * Ready clears the last ball's state, the bowler's choice fixes the length and pitch that shots
 * are looked up with, and BallDelivered opens the time in which the user may play. A press becomes
 * a play type and goes to the striker; if bat meets ball, Strike has the strike controller work
 * out the result and hands it to the match manager. A miss, a leave or a blow on the body ends the
 * ball by its own route. The flags ballDelivered, ballFaced and batsmanHitByBall tie these steps
 * together and decide which later calls still count.
 */
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "game/batting/ai/ai_batsman.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"
#include "game/batting/input/batting_joystick_pad.h"
#include "game/batting/strike/strike_controller.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/util/find.h"
#include "game/match/director/match_manager.h"
#include "game/match/indicators/shot_indicator.h"
#include "game/match/stumps/stump_controller.h"
#include "game/multiplayer/match/multiplayer_game_manager.h"
#include "game/presentation/audio/sound_manager.h"
#include "game/presentation/commentary/commentary_manager.h"

namespace game {
namespace {

constexpr float kMissIndicatorDelay = 0.5f, kHideCardsDelay = 0.5f;
// Replaces the random angle when a punishable bouncer is hit by direction button.
constexpr float kBouncerPullAngle = 100;

}  // namespace

// Must run before each delivery, as the flags that shut out late presses and extra runs are
// lowered here. hasBallConnected is not among them: Reset clears that.
void BattingController::Ready() {
    // Comes first because it reads flags that are cleared just below, and because the batsmen
    // should have their destinations back before the roles are set.
    if (restoreBatsmen || (mode == Mode::StrikerOnly && isRunMade)) RestoreBatsmen();
    lastStrikeResult = StrikeResult::bp_none;
    batsmanHurt = batsmanHitByBall = ballFaced = batsmanReady = latePressShown = false;
    restoreBatsmen = ballReachedBoundary = isRunMade = false;
    // Drops a half run left by a lone arrival, which would otherwise complete a run on the next
    // ball's first arrival.
    runsCount = 0;
    runsTaken = runsMade = 0;
    strikeController->Ready();
    SetStrikerAndNonStriker();
    ballDelivered = isOverComplete = batsman1->isSpecialShot = false;
    ShowMarkers();
}

void BattingController::Reset() {
    hasBallConnected = ballReachedBoundary = false;
    battingJoystickController->JoystickReset();
    batsman1->Reset();
}

// Needs StartBatting after each Ready, since Ready lowers batsmanReady. A striker who plays by
// himself ignores the user's swipes.
void BattingController::MoveStriker(SwipeTouch direction) {
    // Once the ball is on its way he can only stop.
    const bool isAllowed = !ballDelivered || direction == SwipeTouch::End;
    if (batsmanReady && isAllowed && !striker->aiBatsman->enableAutoPlay) striker->Move(direction);
}

// Must come before any shot at this ball: GetPlayType and IsPunishableBouncer read ballLength, and
// the direction buttons replay the stored pitch and target.
void BattingController::BowlerDecidedBallPitchAndDirection(Ref<Ball> ball, Vec3 pitch, Vec3 target,
                                                           BallLength length, BowlingType type,
                                                           bool freeHit) {
    fyrLive_Pitch = pitch;
    fyrLive_Target = target;
    ballLength = length;
    bowlingType = type;
    for (const auto& batsman : Both())
        batsman->BowlerDecidedBallPitchAndDirection(ball, pitch, target, length, freeHit);
}

void BattingController::BallDelivered(Ref<Ball> ball, bool /*noball*/) {
    ballDelivered = true;
    for (const auto& batsman : Both()) batsman->BallDelivered(ball);
}

bool BattingController::CanUserPlay() const {
    // Once the stumps are broken, or the ball is otherwise decided, what follows is only shown:
    // a press then must not start a stroke.
    return ballDelivered && !ballFaced && !striker->aiBatsman->enableAutoPlay &&
           matchManager->CurrentState() == BallState::BallDelivered;
}

// Once he has left it, only the ball's hitting him can mark it played.
bool BattingController::IsDecidedUnplayed() const {
    // A leave is enough by itself. Without one, there must be no stroke and the ball must be over:
    // a batsman who swung and missed has played, so a further press is dropped without the late
    // notice.
    return ballDelivered &&
           (striker->HasLeft() ||
            (!striker->HasPlayed() &&
             (ballFaced || matchManager->CurrentState() != BallState::BallDelivered)));
}

void BattingController::PlayShot(float swipeAngle) {
    // Has to precede CanUserPlay, which doesn't ask whether the striker has left the ball and so
    // could still let a stroke through after a leave.
    if (IsDecidedUnplayed() && !striker->aiBatsman->enableAutoPlay) return ShowTooLate();
    if (!CanUserPlay()) return;
    const PlayType playType = GetPlayType(
        swipeAngle, battingJoystickController->shotType == ShotType::Loft, striker->isLeftHand);
    log::Info("{}", enums::Name(playType));
    striker->PlayShot(playType, swipeAngle);
}

// A press that comes once the ball is within the leave distance, or past him, can't be a stroke;
// without a word it would look as if the button had not worked.
void BattingController::ShowTooLate() {
    // The exchange raises the flag and returns its old value, so the first late press shows the
    // bar and later ones return here until Ready lowers it.
    if (std::exchange(latePressShown, true)) return;
    shotIndicator->Set_ShotDirection_Status(ShotDirectionStatus::Poor);
    shotIndicator->ShowLatePress(striker->BallAtPress().z);
}

void BattingController::PlayShot_FYRLive(int direction) {
    if (!CanUserPlay()) return;
    // Any direction other than -1 means right. The arrow may be absent; if present, it shrinks to
    // 0.7 and springs back as feedback for the press.
    if (const Ref<Node> arrow = direction == -1 ? obj_LeftArrow : obj_RightArrow) {
        arrow->SetLocalScale(Vec3(0.7f));
        tween::Scale(arrow, 1.0f, 1).Ease(Ease::OutBack);
    }
    if (!GameData::isGamePlay_FTUE) Invoke("HideCards", kHideCardsDelay);
    PlayShot(fyrLive_Pitch, fyrLive_Target, ballLength, direction);
}

// Called by name through Invoke, so a rename must also reach that string and the REFLECT list.
void BattingController::HideCards() {
    matchManager->mpGameManager->ShowOppoAndPlayerCards(false);
}

void BattingController::PlayShot(Vec3 ballPitch, Vec3 ballTarget, BallLength length,
                                 int direction) {
    // The side-to-side position that guides the choice is the target's for spin and the pitching
    // point's otherwise.
    float angle = shot_table::RandomAngle(direction == -1, length,
                                          IsSpinBowling() ? ballTarget.x : ballPitch.x);
    // Overrides the direction too: -1 and 1 both end up with 100.
    if (IsPunishableBouncer()) angle = kBouncerPullAngle;
    // The lookup uses the ballLength field, not the length argument, so the two must agree, as
    // they do when PlayShot_FYRLive calls. The angle is mirrored only for the lookup; the striker
    // gets it unmirrored.
    const PlayType playType = GetPlayType(angle, true, striker->isLeftHand);
    SoundManager::instance->PlayBatInputSound();
    // No shot for that sector and length means a defensive stroke, so the press still produces
    // something.
    striker->PlayShot(playType == PlayType::None ? shot_table::DefenceFor(length) : playType,
                      angle);
}

void BattingController::Strike(Batsman& batsman, Ref<Ball> ball, Vec3 hitPosition,
                               ActionTime actionTime, PlayType playType, float shotAngle,
                               const std::string& animationName) {
    // Once the ball has hit the body, a later touch of the bat must not replace that outcome.
    if (batsmanHitByBall || batsmanHurt) return;
    ballStrikePoint = ball->Position();
    // Bounces are counted afresh from the contact, so the pitching of the delivery is not
    // included.
    ball->groundPitchCount = 0;
    const bool isBot = batsman.aiBatsman->enableAutoPlay;
    // A bot's loft follows from the play type it chose, the user's from the shot type set on the
    // pad.
    const bool isLoft =
        isBot ? IsLoftDrive(playType) : battingJoystickController->shotType == ShotType::Loft;
    // Must come before BallPlayed, which is handed this result along with the path and angle then
    // current in the strike controller. IsBallCaughtOut and IsBallTooClose read the result later.
    lastStrikeResult =
        isBot ? strikeController->HandleBotStrike(ball, hitPosition, shotAngle,
                                                  batsman.aiBatsman->strikeResult, animationName,
                                                  isLoft)
              : strikeController->HandlePlayerStrike(ball, hitPosition, shotAngle, playType, isLoft,
                                                     actionTime, animationName);
    _fShotAngle = shotAngle;
    if (batsman1->isSpecialShot && lastStrikeResult != StrikeResult::bp_unconnected)
        OnSpecialShotPlayed.Raise(currentSpecialShotId, hitPosition, ball->node);
    matchManager->BallPlayed(ball, isLoft, shotAngle, lastStrikeResult,
                             strikeController->currentBallpath,
                             strikeController->currentBallpathAngle);
}

void BattingController::BallMissed() {
    matchManager->mpGameManager->startScoreUpdateTimer = true;
    fielderController->isBallMissedByBatsman = true;
    CommentaryManager::Instance->PlayComment(CommentTypes::DotBall);
    shotIndicator->Set_ShotDirection_Status(ShotDirectionStatus::Poor);
    shotIndicator->ShowIndicator(ActionTime::OutOfRange);
    SoundManager::instance->PlayWicketSound();
}

void BattingController::BallLeft() {
    matchManager->BallLeftByBatsman();
    // Drops a pending call first, so that two leaves close together show one indicator.
    CancelInvoke("Invoke_BallMissIndicator");
    Invoke("Invoke_BallMissIndicator", kMissIndicatorDelay);
    SoundManager::instance->PlayWicketSound();
}

void BattingController::Invoke_BallMissIndicator() {
    // The delay gives the ball time to reach the stumps or the body; either one makes the "missed"
    // indicator wrong, so it is skipped.
    if (!stumpController->stumpHit && !batsmanHitByBall)
        shotIndicator->ShowIndicator(ActionTime::Missed);
}

void BattingController::BatsmanHitByBall(Ref<Ball> ball, BodyPart bodyPart, Vec3 impactPoint) {
    // Raised before anyone is told: ballFaced shuts out further strokes, and batsmanHitByBall
    // makes Strike ignore the bat.
    batsmanHitByBall = ballFaced = true;
    ballImpactPoint = impactPoint;
    matchManager->BallBodyHit_FYRLive(ball, bodyPart);
    shotIndicator->Set_ShotDirection_Status(ShotDirectionStatus::Poor);
    shotIndicator->ShowIndicator(ActionTime::Missed);
    strikeController->PlaySpecialBallpath(ball, BallpathType::Bodyhit, impactPoint);
}

void BattingController::BallFaced() {
    ballFaced = true;
    for (const auto& batsman : Both()) batsman->BallFaced();
}

void BattingController::BallCaughtByFielder(NodeOf fielder, Ref<Ball> ball) {
    striker->aiBatsman->BallCaughtByFielder(fielder);
    strikeController->BallCaughtByFielder(ball);
}

void BattingController::BallReachedBoundary(Ref<Ball> ball) {
    // The batsmen are sent back later, by OverComplete or the next Ready. Until then
    // ballReachedBoundary stops new runs and keeps arrivals at the crease from adding to the
    // score.
    restoreBatsmen = ballReachedBoundary = true;
    striker->aiBatsman->BallReachedBoundary();
    strikeController->BallReachedBoundary(ball);
}

void BattingController::SetBallComplete(int /*ballNumber*/, BallType /*ballType*/, int runs) {
    strikeController->SetBallComplete(runs);
}

void BattingController::OverComplete() {
    if (mode == Mode::StrikerOnly) return;
    // Restores before the swap, so that the swap starts from the proper ends. Clearing the flag
    // keeps the next Ready from restoring a second time on its account.
    if (std::exchange(restoreBatsmen, false)) RestoreBatsmen();
    SwapBatsmen();
    isOverComplete = isNickAllowed = true;
    strikeController->OverComplete();
}

void BattingController::InningsComplete() {
    strikeController->InningsComplete();
}

// One table serves both hands, as a left-hander's angle goes through MirroredFor first.
PlayType BattingController::GetPlayType(float swipeAngle, bool isLoft,
                                        bool isLeftHandBatsman) const {
    return shot_table::Find(shotsList, MirroredFor(isLeftHandBatsman, swipeAngle), ballLength,
                            isLoft);
}

bool BattingController::IsLoftDrive(PlayType playType) const {
    return Holds(loftPlayTypes, playType);
}

bool BattingController::IsLoftDrive() {
    return input::KeyHeld("LeftShift") || input::KeyHeld("RightShift");
}

bool BattingController::IsDefence(PlayType playType) {
    using enum PlayType;
    return Holds(std::array{Stroke_FrontFootDefence, Stroke_BackFootDefence, Loft_FrontFootDefence,
                            Loft_BackFootDefence},
                 playType);
}

bool BattingController::IsPunishableBouncer() const {
    // With two bouncers already counted, a very short ball qualifies from any bowler, but a
    // good-length one only from a spinner. At a count of 1 nothing does.
    return GetBouncersCount() >= 2 && (ballLength == BallLength::VeryShort ||
                                       (ballLength == BallLength::Good && IsSpinBowling()));
}

// Perfect and Good are fixed at 6 and 4; other timings roll afresh at each step. Rolls of 50 and
// 80 give 0; 50, 60 and 39 give 2; 50, 60 and 40 give 1.
int BattingController::getTargetScore(ActionTime actionTime) {
    if (actionTime == ActionTime::Perfect) return 6;
    if (actionTime == ActionTime::Good || Random().Range(0, 100) < 10) return 4;
    if (Random().Range(0, 100) > 74) return 0;
    return Random().Range(0, 100) <= 39 ? 2 : 1;
}

// The name must match exactly, including case and spaces; any other gives an empty string.
std::string BattingController::GetSpecialShotId(std::string_view animation) {
    constexpr std::pair<std::string_view, const char*> kKeys[] = {
        {"Leg Glance", "#05"}, {"Backward Upper Cut", "#17"}, {"ReverseSweep", "#32"}};
    for (const auto& [name, key] : kKeys) {
        if (name == animation) return key;
    }
    return "";
}

void BattingController::SetVariableTimeFactorBasedOnBatsmanPower(float factor) {
    shotIndicator->SetVariableTimeFactorBasedOnBatsmanPower(factor);
}

}  // namespace game

/*
 * Runs the bowling side through a ball and an over, passing each stage on to the match manager.
 * Reset and Ready prepare the bowler and his side of the wicket, then StartBowling either hands
 * over to the user or applies a ball card and lets the computer bowl. Once the ball is away,
 * FixedUpdate walks the bowler aside and has him receive the fielder's throw. SetBallComplete
 * records good balls until OverComplete clears them and asks for the next bowler. The pitch,
 * target and lastBowling fields outlive the delivery so that Rebowl can repeat it.
 */
#include "game/bowling_fielding/bowling/bowling_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/ui/control.h"
#include "engine/ui/group.h"
#include "engine/ui/label.h"
#include "game/batting/ball/ball.h"
#include "game/batting/ball/ball_path.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"
#include "game/batting/input/batting_joystick_pad.h"
#include "game/bowling_fielding/bowling/ball_length_indicator.h"
#include "game/bowling_fielding/bowling/bowler.h"
#include "game/bowling_fielding/bowling/bowling.h"
#include "game/bowling_fielding/bowling/bowling_option_selector.h"
#include "game/bowling_fielding/bowling/bowling_side_controller.h"
#include "game/bowling_fielding/bowling/pitch_indicator.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/bowling_fielding/fielding/ball_meeting.h"
#include "game/bowling_fielding/fielding/fielding_manager.h"
#include "game/bowling_fielding/fielding/vek_fielder_controller.h"
#include "game/bowling_fielding/ground.h"
#include "game/bowling_fielding/keeper/bowling_direction_pointer.h"
#include "game/bowling_fielding/keeper/catch_point.h"
#include "game/bowling_fielding/selection/bowler_selector.h"
#include "game/foundation/util/find.h"
#include "game/match/director/match_manager.h"
#include "game/match/match_mode.h"
#include "game/presentation/cameras/camera_manager.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

namespace {

/// The share of the walk aside that he covers in a second.
constexpr float kWalkAsideRate = 1.5f;
/// He gets ready for a throw that is this near.
constexpr float kReceiveRange = 175;
constexpr float kFade = 0.2f;
constexpr float kSpeedLabelDelay = 0.5f, kSpeedLabelSeconds = 2.5f;

}  // namespace

REGISTER(BowlingController);

void BowlingController::Awake() {
    _instance = this;
    bowlerRightHand = bowler->rightHand;
    // Only an exchange with another player fills these, so the last match's would stay.
    if (const auto store = DataBankManager::Instance()) {
        store->currOverBallNft.clear();
        store->ReduceDoubleBallEnabled = false;
    }
}

void BowlingController::Start() {
    ballPitchIndicator->Enable(false);
    MYTEAMPOTRR = matchManager->GetMyTeamPotentialRunRate();
    // Fills each kind's map of variations, which GetBowlingOptions and GetDirections read, so it
    // has to happen before a variation is offered.
    for (const Ref<Bowling>& bowling : bowlings) bowling->Initialize();
}

int BowlingController::SetMatchOvers(MatchOvers oversType) {
    if (const auto row = FindBy(bowlerOvers, &BowlerOver::oversType, oversType))
        maxBowlerOvers = row->maxOvers;
    return maxBowlerOvers;
}

void BowlingController::ChooseTeam(TeamRole userTeam) {
    team = userTeam;
    // The control that gets enabled belongs to the side the bowler is not on, and only when the
    // user's team bowls.
    const auto other = bowlingSide == BowlingSide::Right ? leftSideBowling : rightSideBowling;
    other->Enable(team == TeamRole::Bowling);
}

void BowlingController::Reset() {
    playedReceiveAnimation = false;
    ballNftTypes = BallNftTypes::None;
    // The walk ends before the bowler is reset; otherwise FixedUpdate would go on moving him
    // towards the old end point.
    StopMoveBowler();
    bowler->Reset();
}

void BowlingController::Ready() {
    isNoBall = false;
    bowler->Ready(ball);
    // The side is set afresh from the striker's hand for each ball, so a side chosen for the last
    // ball does not carry over.
    BowlingSideChanged(battingController->striker->isLeftHand ? BowlingSide::Right
                                                              : BowlingSide::Left);
    SetBowlerInitPos();
}

void BowlingController::SetBowlerInitPos() {
    bowler->SetBowlingInitPos(bowler->bowling);
}

// Whatever depends on the bowler's side is brought into line here: both side controls, the pitch
// indicator, the pointer's release point, the bowler himself and the match manager. Setting
// bowlingSide directly would leave these behind.
void BowlingController::BowlingSideChanged(BowlingSide side) {
    bowlingSide = side;
    const bool right = side == BowlingSide::Right;
    const auto current = right ? rightSideBowling : leftSideBowling;
    current->Enable(false);
    (right ? leftSideBowling : rightSideBowling)->Enable(!IsAIBowling());
    ballPitchIndicator->SetBowlingSide(current);
    bowlingDirectionPointer->ballReleasePoint = current->BallReleasePoint();
    bowler->UpdatePosition(current);
    matchManager->BowlerSideChanged(side);
}

void BowlingController::StartBowling() {
    cameraManager->EnableBowlerCamera();
    if (bowlerSelector->node->ActiveSelf()) bowlerSelector->Show(false);
    // Kept because the speed display and the replay need the kind that bowled this ball, even if
    // the bowler changes afterwards.
    lastBowling = bowler->bowling;
    if (controlType == ControlType::Manual) return StartManualBowling();

    const std::map<int, int>& cards = DataBankManager::Instance()->currOverBallNft;
    // Cards are keyed by the ball's number from 1, so with two balls of the over complete the card
    // under 3 is played. A user who bowls has returned above and never reaches this lookup.
    if (const auto card = cards.find(scoreController->BallsCompletePerOver() + 1);
        card != cards.end()) {
        ballNftTypes = static_cast<BallNftTypes>(card->second);
        SetBallNft();
    }
    AutoBowl();
}

// Acts on ballNftTypes, so the type has to be set before the call. A type without a case changes
// nothing.
void BowlingController::SetBallNft() {
    switch (ballNftTypes) {
        case BallNftTypes::NoPitchIndicatorBall: ballPitchIndicator->Enable(false); break;
        case BallNftTypes::TwoFielderBall: FieldingManager::_instance->SetToNftFielding(); break;
        case BallNftTypes::HalfScorerBall:
            DataBankManager::Instance()->ReduceDoubleBallEnabled = true;
            break;
        case BallNftTypes::NoLoftBall:
            FieldingManager::_instance->battingJoystickPad->Btn_Loft->SetInteractable(false);
            break;
        default: break;  // The scorer sees to the no-running ball.
    }
}

void BowlingController::BallNftTest(int card) {
    ballNftTypes = static_cast<BallNftTypes>(card);
    SetBallNft();
    StartBowling();
}

void BowlingController::BowlerDecidedBallPitchAndDirection(Ref<Ball> delivered, Vec3 pitchPoint,
                                                           Ref<CatchPoint> catchPoint,
                                                           BowlingType type) {
    // The length sent along is the ballLength field, not an argument, so it must be settled before
    // this call.
    matchManager->BowlerDecidedBallPitchAndDirection(delivered, pitchPoint, catchPoint, ballLength,
                                                     type);
}

void BowlingController::BallDelivered(Ref<Ball> delivered, bool noBall, Ref<Bowling> bowling) {
    matchManager->BallDelivered(delivered, noBall, bowling);
    if (IsWorldCupMode()) return;
    BallSpeed_FYRLive->SetText(SpeedText());
    BallSpeed_FYRLive->node->GetInParent<Animator>()->SetTrigger("Show");
}

std::string BowlingController::SpeedText() const {
    return "BALL SPEED: " + text::Number(GetLastBallSpeed(), "F2") + " kmph";
}

Routine BowlingController::ShowAndHideBallSpeed() {
    co_await Seconds(kSpeedLabelDelay);
    BallSpeedLabel->SetAlpha(1);
    BallSpeedText->SetText(SpeedText());
    co_await Seconds(kSpeedLabelSeconds);
    BallSpeedLabel->SetAlpha(0);
}

void BowlingController::BallFaced() {
    ballPitchIndicator->Enable(false);
}

// Only sets the walk up; WalkAside does the moving from FixedUpdate. The start point is stored
// because each step interpolates between the two fixed ends.
void BowlingController::MoveBowler(Vec3 endPoint) {
    isBowlerMoving = true;
    bowlerMoveTimer = 0;
    bowlerMoveStartPos = bowler->node->Position();
    bowlerMoveEndPos = endPoint;
    ground::Face(*bowler->node, endPoint);
    bowler->animator->CrossFade("WalkBack", kFade);
}

void BowlingController::StopMoveBowler() {
    isBowlerMoving = false;
    bowlerMoveTimer = 0;
}

void BowlingController::WalkAside() {
    Animator& animator = *bowler->animator;
    // While he is fully in the turn, neither his position nor the timer advances, so he does not
    // slide along as he turns.
    if (animator.IsInState("TurnAround") && !animator.IsInTransition()) return;
    bowler->node->SetPosition(math::Lerp(bowlerMoveStartPos, bowlerMoveEndPos, bowlerMoveTimer));
    // The timer is a share of the way, not a distance: the walk takes about 0.67 seconds however
    // far it is, and a longer one is simply faster.
    bowlerMoveTimer += kWalkAsideRate * Time::Delta();
    if (bowlerMoveTimer < 1) return;
    animator.CrossFade("stand_idle", kFade);
    ground::Face(*bowler->node, ball->node->Position());
    StopMoveBowler();
}

void BowlingController::FixedUpdate() {
    if (isBowlerMoving) WalkAside();
    // The flag lets the catch animation start once per ball, until Reset clears it. The path is
    // tested before it is read below, since the ball may have none.
    if (playedReceiveAnimation || !ball->ballPath || !ball->IsBallMoving()) return;
    if (ball->ballPath->ballPathType != BallpathType::FielderThrow) return;
    // The distance is taken from this controller's own node, not from the bowler's.
    if (math::Distance(ball->node->Position(), node->Position()) > kReceiveRange) return;
    playedReceiveAnimation = true;
    bowler->animator->CrossFade("ReceiveBall", kFade);
    PaceToMeetBall(*bowler->animator, "ReceiveBall", kBowlerCatchEvent, *ball->ballPath);
}

void BowlingController::Bowled() {
    bowler->Bowled();
}

void BowlingController::SetBallComplete(int ballNumber, BallType ballType, int /*runs*/) {
    if (ballType != BallType::GoodBall) return;
    // An existing record is kept: if ball 4 is reported twice, the first pitch, target and release
    // point stay.
    bowlingRecords.try_emplace(ballNumber,
                               BowlingRecord{pitch, target, bowler->BallReleasePoint()});
}

void BowlingController::OverComplete() {
    bowlingRecords.clear();
    SelectBowler();
    // The off-side and leg-side counts sway the choice of pitch targets, so an over must start
    // from zero. An off-side count left at 3 would already send stock swing balls to the leg side.
    bouncerCount = offSideBallCount = legSideBallCount = stumpBallCount = 0;
}

void BowlingController::RebowlLastBall(float delay) {
    // A replay still waiting out its delay is stopped first, or both would bowl the same ball.
    rebowlLastBallCoroutine.Stop();
    rebowlLastBallCoroutine = StartRoutine(Rebowl(delay));
}

Routine BowlingController::Rebowl(float delay) {
    ball->node->SetParent(nullptr);
    ball->SetActive(true);
    ball->Stop();
    ball->RemoveAllDestinations();
    // Bowling::Bowl starts the path from the ball's position, so the ball has to be back at the
    // release point by then. Doing it before the wait also shows it there during the delay.
    ball->node->SetPosition(bowler->BallReleasePoint());
    co_await Seconds(delay);
    // This leaves speedPercentage alone, so GetLastBallSpeed still gives the speed of the original
    // delivery.
    lastBowling->SetSpeedRatio(bowlingSpeedRatio);
    lastBowling->Bowl(ball, pitch, target);
}

void BowlingController::FieldResetDelay() {
    FieldingManager::_instance->ResetFielderPositions();
}

void BowlingController::CutSceneBowlerWarmUpBegin(NodeOf place) {
    bowler->CutSceneBowlerWarmUpBegin(place, ball);
}

void BowlingController::CutSceneBowlerWarmUpEnd() {
    bowler->CutSceneBowlerWarmUpEnd();
}

void BowlingController::CutSceneBowlerSledgingBatsmanBegin() {
    bowler->CutSceneBowlerSledgingBatsmanBegin();
}

void BowlingController::CutSceneBowlerSledgingBatsmanEnd() {
    bowler->CutSceneBowlerSledgingBatsmanEnd();
}

// The computer bowls whenever its team is not batting. StartBowling does not ask this; it goes by
// controlType.
bool BowlingController::IsAIBowling() const {
    return !matchManager->IsAITeamBatting();
}

BowlingType BowlingController::GetBowlingType() const {
    return bowler->bowling->bowlingType;
}

Vec3 BowlingController::GetPitchPointLocation() const {
    return ballPitchIndicator->GetPicthPointLocation();
}

// A fast bowler at a percentage of 0.9 gives 150.3 * 0.9 = 135.27 km/h. It needs lastBowling,
// which StartBowling sets.
float BowlingController::GetLastBallSpeed() const {
    return FASTEST_BALL_IN_KMPH * lastBowling->speedPercentage;
}

}  // namespace game

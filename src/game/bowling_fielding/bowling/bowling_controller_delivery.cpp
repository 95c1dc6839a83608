
/*
 * Bowls a ball either for the computer or for a user. AutoBowl does it all in one call: it draws
 * the ball's type, picks a target, aims and starts the run-up after a delay. The manual way is a
 * chain of callbacks from StartManualBowling through the variation and the pitch spot, and
 * BowlingSpeed then releases the ball. Both meet in AimAt, which fills the pitch, ballLength and
 * target that Bowl is given, so it has to run first.
 */
#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"
#include "game/bowling_fielding/bowling/ball_length_indicator.h"
#include "game/bowling_fielding/bowling/bowler.h"
#include "game/bowling_fielding/bowling/bowling.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/bowling_fielding/bowling/bowling_option_selector.h"
#include "game/bowling_fielding/bowling/bowling_strategy.h"
#include "game/bowling_fielding/bowling/pitch_indicator.h"
#include "game/bowling_fielding/bowling/pitch_target.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/bowling_fielding/keeper/bowling_direction_pointer.h"
#include "game/bowling_fielding/keeper/catch_point.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/util/utility.h"
#include "game/match/director/match_manager.h"
#include "game/match/match_mode.h"
#include "game/multiplayer/match/multiplayer_game_manager.h"
#include "game/presentation/cameras/bowler_camera.h"
#include "game/presentation/cameras/camera_manager.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

namespace {

constexpr float kRunUpDelay = 1, kManualCameraDelay = 0.5f;
/// No ball is aimed at the stumps before this many of the over are complete.
constexpr int kBallsBeforeWicketBall = 3;
/// In a room, every third casual ball counts as an attack.
constexpr int kCasualBallsInARow = 3;
/// From this x on, a ball counts as one down the leg side.
constexpr float kLegSideFrom = 1;
constexpr int kTutorialBalls = 3;
constexpr float kTutorialSpeed = 0.5f;

}  // namespace

// A run rate of exactly 6 is still casual and needs no draw. Nothing is stored here: the two
// strategy setters write the result, and a second call may draw another type.
BowlingDifficultyType BowlingController::DifficultyAgainstTheRunRate() const {
    const float runRate = scoreController->CurrentRunRate();
    if (runRate <= kCasualRunRate) return BowlingDifficultyType::CasualBall;
    return DrawDifficultyType(matchManager->difficulty, MYTEAMPOTRR, runRate,
                              fieldingController->fieldingProfile->profileStrength);
}

void BowlingController::SetManualBowlingStrategy() {
    bowlingDiffType = DifficultyAgainstTheRunRate();
}

// A harder ball in between does not reset casualBallsCount, so the casual balls need not follow
// each other. In a multiplayer mode the first two stay casual, and the third becomes
// WicketBall_Bowled and starts the count again.
void BowlingController::SetAIBowlingStrategy() {
    bowlingDiffType = DifficultyAgainstTheRunRate();
    if (bowlingDiffType != BowlingDifficultyType::CasualBall) return;
    if (++casualBallsCount >= kCasualBallsInARow && matchManager->IsMultiplayerMode()) {
        casualBallsCount = 0;
        bowlingDiffType = BowlingDifficultyType::WicketBall_Bowled;
    }
}

Ref<PitchTarget> BowlingController::GetFYRLiveAIPitchTarget(BowlingType type) const {
    switch (type) {
        case BowlingType::RightArmOffSpin:
        case BowlingType::LeftArmOffSpin: return lastBowling->GetOffSpinBowlingTarget();
        case BowlingType::RightArmLegSpin:
        case BowlingType::LeftArmLegSpin: return lastBowling->GetLegSpinBowlingTarget();
        default: return lastBowling->GetSwingBowlingTarget();
    }
}

// The order of the tests matters: mpGameManager is read only once the format is known to be player
// against player. Unlike IsWicketBall, this test has no quota.
bool BowlingController::IsSuperOverWicketBall() const {
    return Random().Range(0, 2) == 1 &&
           scoreController->BallsCompletePerOver() >= kBallsBeforeWicketBall &&
           GameData::MatchFormat() == GameData::kFormatPlayerVsPlayer &&
           matchManager->mpGameManager->isSuperOver() &&
           matchManager->mpGameManager->OutcomeForSuperOver() != -1;
}

bool BowlingController::IsWicketBall() const {
    const WicketBallOdds odds =
        IsOnlineMode() ? WicketBallOdds::For(bowler->GetProfile().levelNo,
                                             DataBankManager::Instance()->GetTotalMatches())
                       : WicketBallOdds{};
    // Offline the chance is 15, which the draws 0 to 15 meet, 16 in 100; the coin toss before it
    // halves that to 8 in 100. Even then the ball is the fourth of the over at the earliest.
    return Random().Range(0, 2) == 1 &&
           scoreController->BallsCompletePerOver() >= kBallsBeforeWicketBall &&
           stumpBallCount < odds.quota && Random().Range(0, 100) <= odds.chance &&
           !GameData::isGamePlay_FTUE;
}

Ref<PitchTarget> BowlingController::ChoosePitchTarget() {
    const Ref<PitchTarget> chosen = GetFYRLiveAIPitchTarget(lastBowling->bowlingType);
    // Logged before the wicket-ball draw, so this may name a target that is then replaced.
    log::Info("$$$$$$ PITCH TARGET = {}", chosen->node->name);
    if (IsSuperOverWicketBall() || IsWicketBall()) {
        // Super over balls count here too, and so use up the quota that IsWicketBall checks.
        ++stumpBallCount;
        log::Info("$$$$$$$$$$$$$$$$ WICKET BALL BOWLED $$$$$$$$$$$$$");
        return lastBowling->GetWicket_Bowled_PitchTarget();
    }
    // An x of 0.9 counts as off side and 1 as leg side. Wicket balls have returned already and are
    // in neither count.
    ++(chosen->Pitch().x < kLegSideFrom ? offSideBallCount : legSideBallCount);
    return chosen;
}

// The length comes first because GetCatchPoint needs it. The fallback changes only target;
// ballLength keeps the value it was given.
void BowlingController::AimAt(Vec3 pitchPoint, BowlingDirection direction) {
    pitch = pitchPoint;
    ballLength = ballLengthIndicator->GetBallLength(pitch, IsSpin(lastBowling->bowlingType));
    target = bowlingDirectionPointer->GetCatchPoint(pitch, ballLength, direction);
    // A ball of no known length still has to end somewhere.
    if (!target)
        target = bowlingDirectionPointer->GetCatchPoint(pitch, BallLength::Good, direction);
}

void BowlingController::PlayBowlingCamera() {
    cameraManager->bowlerCamera->PlayBowlingAnimation(lastBowling->bowlingType,
                                                      static_cast<int>(bowlingSide));
}

void BowlingController::AutoBowl() {
    if (ballNftTypes != BallNftTypes::NoPitchIndicatorBall) ballPitchIndicator->Enable(true);
    // Clears the last selection and puts the marker at a random spot, so it comes before
    // SetLocation gives it the real one.
    ballPitchIndicator->AutoSelectLocation(true);
    ballPitchIndicator->ShowIndicator(false);
    SetAIBowlingStrategy();

    const Ref<PitchTarget> chosen = ChoosePitchTarget();
    // Offline the computer bowls from the left to either hand; online a left-handed striker gets
    // the mirrored pitch and a bowler from the right.
    const bool mirrored = IsOnlineMode() && battingController->striker->isLeftHand;
    BowlingSideChanged(mirrored ? BowlingSide::Right : BowlingSide::Left);
    SetBowlerInitPos();
    AimAt(chosen->PitchFor(lastBowling->bowlingType, mirrored), chosen->GetRandomDirection());
    log::Info("$$$$$$ pitchTarget.Pitch: ({}, {}, {})", pitch.x, pitch.y, pitch.z);
    GameData::vec_PitchPoint = pitch;

    lastBowling->SetSpeedRatio_FYRLive(bowlingSpeedRatio);
    if (GameData::isGamePlay_FTUE && scoreController->BallsComplete() < kTutorialBalls)
        lastBowling->speed = kTutorialSpeed;
    ballPitchIndicator->SetLocation(pitch);
    ballPitchIndicator->HideDirectionsOnBowlingMeter();
    Utility::InvokeLater(
        this,
        [this] {
            // Reads pitch and target when the delay is over, not when it starts: a change to
            // either in between changes the ball.
            bowler->Bowl(ball, pitch, target, false);
            PlayBowlingCamera();
        },
        kRunUpDelay);
}

void BowlingController::StartManualBowling() {
    ballPitchIndicator->ShowIndicator(true);
    cameraManager->bowlerCamera->FocusPitchTargetSelection();
    bowlingOptionSelector->Reset();
    bowlingOptionSelector->AddOptions(lastBowling->GetBowlingOptions());
    bowlingOptionSelector->RegisterCallback(
        WhileAlive(this, &BowlingController::BowlingOptionSelected));
    bowlingOptionSelector->ShowBowlingOptionSelector(true);
}

void BowlingController::BowlingOptionSelected(BallVariation option) {
    lastBowling->SelectBowlingOption(option);
    bowlingOptionSelector->ShowBowlingOptionSelector(false);
    ShowBallPitchIndicator();
}

void BowlingController::ShowBallPitchIndicator() {
    ballPitchIndicator->SetManualBowlingDirections(lastBowling->GetDirections());
    ballPitchIndicator->Enable(true);
    ballPitchIndicator->AutoSelectLocation(false);
    ballPitchIndicator->SetPitchSelectedCallback(
        WhileAlive(this, &BowlingController::ManualBowlingPitchAndDirectionSelected));
}

void BowlingController::ManualBowlingPitchAndDirectionSelected(Vec3 pitchPoint,
                                                               BowlingDirection direction) {
    AimAt(pitchPoint, direction);
    // Tests the length that AimAt has just set. A spinner's good-length ball counts in
    // bouncerCount as well.
    if (IsBouncerBall() || (IsSpin(lastBowling->bowlingType) && ballLength == BallLength::Good))
        ++bouncerCount;
}

// Needs the pitch and target left by ManualBowlingPitchAndDirectionSelected. The ball is bowled at
// once and the camera follows after kManualCameraDelay, whereas AutoBowl starts both together.
void BowlingController::BowlingSpeed(float ratio, bool noBall) {
    bowlingSpeedRatio = ratio;
    lastBowling->SetSpeedRatio(ratio);
    bowler->Bowl(ball, pitch, target, noBall);
    Utility::InvokeLater(this, [this] { PlayBowlingCamera(); }, kManualCameraDelay);
}

}  // namespace game

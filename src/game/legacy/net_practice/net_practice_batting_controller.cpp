/*
 * Connects the user's input, the striker, the camera and the result of a stroke. A swipe or key
 * gives an angle, LookUp turns it into a play type for the ball's length, and the striker plays
 * it; when bat meets ball he calls Strike, which has the strike controller work out the result and
 * hands that to the manager. The flags ballDelivered and ballFaced bound the time in which the
 * user can play, and Ready clears them for the next ball. The computer's shots use the same table
 * but go straight to the striker.
 */
#include "game/legacy/net_practice/net_practice_batting_controller.h"

#include <cctype>

#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/toggle.h"
#include "game/batting/ball/ball.h"
#include "game/batting/input/swipe_controller.h"
#include "game/legacy/net_practice/net_practice_ai_batsman.h"
#include "game/legacy/net_practice/net_practice_batsman.h"
#include "game/legacy/net_practice/net_practice_manager.h"
#include "game/legacy/net_practice/net_practice_show_result.h"
#include "game/legacy/net_practice/net_practice_strike_controller.h"
#include "platform/storage/prefs.h"

namespace game {

namespace {

constexpr int kLastNamedShot = static_cast<int>(PlayType::Loft_VardoLongOn);

/// The few shots whose names say nothing to a player.
std::string_view SpecialName(PlayType playType) {
    switch (playType) {
        case PlayType::Loft_TovikFineLeg: return "Unorthodox Fine Leg";
        case PlayType::Loft_GolfShotOffSide: return "Unorthodox Shot Off Side";
        case PlayType::Loft_GolfShotLegSide: return "Unorthodox Shot Leg Side";
        case PlayType::Loft_VardoLongOn: return "Unorthodox Loft Shot Vardoson long on";
        default: return "";
    }
}

}  // namespace

REGISTER(NetPracticeBattingController);

// A left-hander's 90 is looked up as 270, so one table serves both hands. A sector includes its
// lower bound and not its upper: with sectors 0 to 45 and 45 to 90, an angle of 45 falls in the
// second. If the matching sector has no entry for the length, the search runs on and ends in None.
PlayType NetPracticeBattingController::LookUp(const std::vector<Shot>& table, float angle,
                                              bool isLoft, bool leftHanded, BallLength length) {
    // The table runs from 0 up to, but not including, 360: a swipe read as 360 (straight down
    // with the camera behind the batsman, or a left-hander's straight swipe mirrored) is 0.
    const float mirrored = leftHanded ? 360 - angle : angle;
    const float lookup = mirrored >= 360 ? mirrored - 360 : mirrored;
    for (const Shot& sector : table) {
        if (lookup < sector.fromAngle || lookup >= sector.toAngle) continue;
        for (const ShotProperty& property : sector.shotProperties) {
            if (property.ballLength == length)
                return isLoft ? property.loftType : property.strokeType;
        }
    }
    return PlayType::None;
}

std::string NetPracticeBattingController::ShotName(PlayType playType) {
    const int number = static_cast<int>(playType);
    // Numbers outside the named range give an empty name, and ShowShot then displays nothing.
    if (number < 1 || number > kLastNamedShot) return "";
    if (const std::string_view special = SpecialName(playType); !special.empty())
        return std::string(special);
    const std::string full = enums::Name(playType);
    // The view points into full, so that string has to stay alive until the words are built.
    std::string_view name = full;
    for (const std::string_view prefix : {"Stroke_", "Loft_"}) {
        if (name.starts_with(prefix)) name.remove_prefix(prefix.size());
    }
    std::string words;
    // Puts a space before each capital but the first, so Loft_LoftedStraightDrive, its prefix
    // removed, becomes Lofted Straight Drive. The cast is needed because isupper is undefined for
    // negative char values.
    for (const char letter : name) {
        if (std::isupper(static_cast<unsigned char>(letter)) && !words.empty()) words += ' ';
        words += letter;
    }
    return words;
}

// Rests on the order of PlayType: a loft placed outside these two bounds would be handled as a
// ground stroke.
bool NetPracticeBattingController::IsLoftDrive(PlayType playType) {
    return playType >= PlayType::Loft_LoftedStraightDrive &&
           playType <= PlayType::Loft_LoftedThirdManGlance;
}

void NetPracticeBattingController::Start() {
    swipeController->detectSwipeAngle = true;
    swipeController->RegisterSwipeAngle([controller = Ref(this)](float angle) {
        if (controller) controller->PlayShot(angle);
    });
}

void NetPracticeBattingController::Update() {
    // Swipes are read from before delivery, and PlayShotAs drops the ones that come too soon.
    if (!ballFaced) swipeController->CheckInput();
}

bool NetPracticeBattingController::IsComputerBatting() const {
    return striker->AI()->IsAutoPlay();
}

bool NetPracticeBattingController::IsStrikerLeftHanded() const {
    return striker->IsLeftHand();
}

void NetPracticeBattingController::ShowLoftToggle(bool show) {
    loftToggle->node->SetActive(show);
}

void NetPracticeBattingController::EnableAI(bool enable) {
    striker->AI()->SetAutoPlay(enable);
    ShowLoftToggle(!enable);
}

void NetPracticeBattingController::SetControlType(ControlType type) {
    controlType = type;
    // EnableAI also shows or hides the loft toggle, which has no use while the computer bats. The
    // type must be stored before DecideCamPos, which reads it.
    EnableAI(type == ControlType::Auto);
    DecideCamPos();
}

// The view from behind the batsman needs both manual control and the stored choice of 1, which is
// also the default. Seen from there the swipe directions turn round, so the swipe angle is
// reversed together with the camera.
void NetPracticeBattingController::DecideCamPos() {
    const bool behindBatsman =
        controlType == ControlType::Manual && platform::Prefs::GetInt(PREFS_BATSMAN_CAM_ID, 1) == 1;
    SwipeController::ReverseSwipeAngle(behindBatsman);
    const CameraPlace& place = behindBatsman ? BATSMAN_CAMERA : BOWLER_END_CAMERA;
    mainCam->node->SetPosition(place.position);
    mainCam->node->SetEulerAngles(place.rotation);
    mainCam->fieldOfView = place.fieldOfView;
    if (!keeper) return;
    // Inactive parts are included, so that one activated later already has the right visibility.
    for (const Ref<Renderer>& part : keeper->GetAllInChildren<Renderer>(Inactive::Include))
        part->SetEnabled(!behindBatsman);
}

void NetPracticeBattingController::BatsmanSelected(NetPracticePlayerSelector::Batsman& profile) {
    striker->SetProfile(profile);
    // The triggers are mirrored like the batsman's model, or a left-hander's would lie on the
    // wrong side of him.
    hitTriggersHolder->SetLocalScale({striker->IsLeftHand() ? -1 : 1, 1, 1});
}

void NetPracticeBattingController::Ready() {
    ShowLoftToggle(!IsComputerBatting());
    // Each ball starts as a ground stroke, and the toggle is cleared without telling its
    // listeners.
    loftToggle->SetOnSilently(false);
    batsmanHurt = batsmanHitByBall = ballFaced = ballDelivered = false;
    striker->Ready();
    strikeController->Ready();
}

void NetPracticeBattingController::BowlerDecidedBallPitchAndDirection(Ref<Ball> ball, Vec3 pitch,
                                                                      Ref<CatchPoint> target,
                                                                      BallLength length,
                                                                      BowlingType type) {
    bowlingType = type;
    // Stored before the striker is told, because the computer batsman may choose his shot within
    // that call and GetPlayType reads this length.
    ballLength = length;
    striker->BowlerDecidedBallPitchAndDirection(ball, pitch, target, length);
}

void NetPracticeBattingController::BallDelivered(Ref<Ball> ball, bool) {
    ballDelivered = true;
    striker->BallDelivered(ball);
}

void NetPracticeBattingController::PlayShot(float swipeAngle) {
    PlayShotAs(swipeAngle, IsLoftDrive());
}

// The caller supplies the loft key here, while PlayShot reads the shift keys itself; the toggle
// counts in both.
void NetPracticeBattingController::PlayShotByKey(float swipeAngle, bool loft) {
    PlayShotAs(swipeAngle, loft || loftToggle->IsOn());
}

void NetPracticeBattingController::PlayShotAs(float swipeAngle, bool isLoft) {
    if (!ballDelivered || ballFaced || IsComputerBatting()) return;
    const PlayType playType = GetPlayType(swipeAngle, isLoft, striker->IsLeftHand());
    ShowShot(playType);
    // Mirroring serves the lookup alone. A left-hander's swipe at 90 finds its shot at 270, but
    // the stroke keeps the angle 90.
    striker->PlayShot(playType, swipeAngle);
}

PlayType NetPracticeBattingController::GetPlayType(float angle, bool isLoft,
                                                   bool leftHanded) const {
    return LookUp(shotsList, angle, isLoft, leftHanded, ballLength);
}

void NetPracticeBattingController::ShowShot(PlayType playType) {
    if (const std::string name = ShotName(playType); !name.empty()) showResult->ShowResult(name);
}

bool NetPracticeBattingController::IsLoftDrive() const {
    return input::KeyHeld("LeftShift") || input::KeyHeld("RightShift") || loftToggle->IsOn();
}

void NetPracticeBattingController::Strike(Ref<Ball> ball, Vec3 hitPosition, ActionTime actionTime,
                                          PlayType playType, float shotAngle) {
    // A ball that has already struck the batsman cannot then be hit by the bat.
    if (batsmanHitByBall || batsmanHurt) return;
    ballFaced = true;
    // Cleared before HandleBall, so that bounces counted before the stroke do not carry over.
    ball->groundPitchCount = 0;
    // Whether it is a loft comes from the play type, not from the toggle, which may have changed
    // since the swipe and says nothing about the computer's shot.
    const StrikeResult result =
        strikeController->HandleBall(ball, hitPosition, shotAngle, bowlingType, ballLength,
                                     playType, IsLoftDrive(playType), actionTime);
    npManager->BallPlayed(result);
}

void NetPracticeBattingController::BatsmanHitByBall(Ref<NetPracticeBatsman>, Ref<Ball>,
                                                    BodyPart part, Vec3) {
    batsmanHitByBall = true;
    ballFaced = true;
    // A blow on the leg counts as a hit but not as an injury. Either flag is enough to block a
    // later Strike.
    if (part != BodyPart::Leg) batsmanHurt = true;
    npManager->BatsmanHurt();
}

void NetPracticeBattingController::BallFaced() {
    striker->BallFaced();
    ShowLoftToggle(false);
}

void NetPracticeBattingController::BatsmanMoving(Ref<NetPracticeBatsman> batsman) {
    // Called from the batsman's Update, so the holder of the hit triggers follows him as he
    // shuffles.
    hitTriggersHolder->SetPosition(batsman->node->Position());
}

}  // namespace game

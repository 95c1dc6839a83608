/*
 * Turns the stick and the buttons into a shot for the batting controller, and draws their state on
 * the screen. Awake loads the bat, Start sizes the radar by it and places the controls, and Update
 * then refreshes the look of the stick and buttons and passes held move keys to the slider. A
 * press of a shot button arrives in ShotTypeSelection, which stores the angle and the shot type
 * before it calls PlayShot. JoystickReset clears all of this for the next ball.
 */
#include "game/batting/input/batting_joystick_pad.h"

#include "engine/core/text.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "game/batting/ball/ball.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"
#include "game/batting/input/button_check.h"
#include "game/batting/input/joystick_controller.h"
#include "game/batting/strike/strike_controller.h"
#include "game/match/match_mode.h"
#include "game/multiplayer/match/multiplayer_game_manager.h"
#include "game/session/store/data_bank_manager.h"
#include "platform/storage/prefs.h"

namespace game {
namespace {

constexpr Color kPressedTint{1, 0.92f, 0.016f, 1};
constexpr float kRadarLength = 9.4f;

/// Each holds from the end of the one before, or from 0.
template <class Cam>
struct CameraSector {
    // Exclusive: an angle equal to it falls into the next sector.
    float until;
    Cam camera;
};

// Keep the rows in ascending order, since the first one whose end lies above the angle wins. An
// angle of 50 passes 45, stops at 55 and gives TopRightCam; 55 itself gives BottomRightCam.
constexpr CameraSector<FieldCam> kFieldCams[] = {
    {45, FieldCam::BottomRightCam}, {55, FieldCam::TopRightCam},     {90, FieldCam::BottomRightCam},
    {115, FieldCam::TopRightCam},   {135, FieldCam::BottomRightCam}, {180, FieldCam::TopRightCam},
    {230, FieldCam::TopLeftCam},    {260, FieldCam::BottomLeftCam},  {270, FieldCam::TopLeftCam},
    {310, FieldCam::BottomLeftCam}, {330, FieldCam::TopLeftCam},     {360, FieldCam::BottomLeftCam},
};
constexpr CameraSector<SV_FieldCam> kSideCams[] = {
    {72.5f, SV_FieldCam::RightTop}, {140, SV_FieldCam::RightCentre}, {180, SV_FieldCam::RightLower},
    {220, SV_FieldCam::LeftLower},  {320, SV_FieldCam::LeftCentre},  {360, SV_FieldCam::LeftTop},
};

template <class Cam>
void ChooseCamera(Cam& choice, const auto& sectors, float angle) {
    const auto found =
        std::ranges::find_if(sectors, [angle](const auto& sector) { return angle < sector.until; });
    // A negative angle would match the first sector, so it is ruled out here; 360 and above match
    // none. In both cases the earlier choice stays.
    if (angle >= 0 && found != std::end(sectors)) choice = found->camera;
}

void HideAll(const std::vector<Ref<Node>>& nodes) {
    for (const auto& node : nodes) node->SetActive(false);
}

void Place(ui::Rect& rect, Vec2 anchor, Vec2 position) {
    // Both anchors are the same point, so the rect keeps its size instead of stretching with the
    // parent, and the position is the offset of its centre from that point.
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(Vec2(0.5f));
    rect.SetAnchoredPosition(position);
}

}  // namespace

REGISTER(BattingJoystickPad);
// ButtonCheck is defined wholly in its header, so it is registered here, once.
REGISTER(ButtonCheck);

void BattingJoystickPad::Awake() {
    LoadTeamBat();
}

void BattingJoystickPad::Start() {
    RadarDirection->size = {batType == BatType::Dual     ? 5
                            : batType == BatType::Single ? 6.5f
                                                         : 8.7f,
                            kRadarLength};
    ApplyLayout();
}

void BattingJoystickPad::Update() {
    ShowDirection();
    for (const PressedLook& look : {strokeLook, loftLook}) {
        look.highlight->SetActive(look.button->KeyDown);
        look.image->SetColor(look.button->KeyDown ? kPressedTint : kWhite);
    }
    MoveBatsman();
}

void BattingJoystickPad::ApplyLayout() {
    // With nothing stored the layout is the right-handed one; any stored value but 1 means
    // left-handed.
    const bool isRightHanded =
        platform::Prefs::GetInt(PrefsKey(keys_Playerprefs::Key_ControlLayout), 1) == 1;
    const Layout& layout = isRightHanded ? rightHanded : leftHanded;
    const Vec2 buttonsCorner{isRightHanded ? 1 : 0, 0};
    // The stick goes to the side opposite the buttons. For a left-hander its anchor lies past the
    // right edge, at 1.08 of the width, and the negative x of the layout brings it back.
    Place(*rt_JoysticParent, {isRightHanded ? 0 : 1.08f, 0}, layout.joystick);
    Place(*rt_ShotTypesParent, buttonsCorner, layout.shotTypes);
    Place(*rt_SliderParent, buttonsCorner, layout.slider);
}

void BattingJoystickPad::ShotTypeSelection(std::string type) {
    // Read before any check, so "push" and a refused press store the angle too.
    currJoystickAngle = StickAngle();
    if (type == "push") {
        shotType = ShotType::Push;
        Btn_Stroke->SetInteractable(true);
        Btn_Loft->SetInteractable(true);
    }
    if (type != "stroke" && type != "loft") return;
    const bool isLoft = type == "loft";
    if (!(isLoft ? Btn_Loft : Btn_Stroke)->IsUsable()) return;
    // A second press must not turn a stroke that is under way into the other kind. One after the
    // ball was decided without a stroke goes on, to be shown too late.
    if (battingController->striker->HasPlayed() && !battingController->IsDecidedUnplayed()) return;
    // Set ahead of PlayShot, so the new type is already in place while that call runs.
    shotType = isLoft ? ShotType::Loft : ShotType::Stroke;
    ball->EnableTrail(false);
    battingController->PlayShot(currJoystickAngle);
}

void BattingJoystickPad::FootWorkTiming(std::string type) {
    // Any other string leaves the footwork as it was.
    if (type == "front") footWork = FootWork::Front;
    if (type == "back") footWork = FootWork::Back;
    if (type == "advance") footWork = FootWork::Advance;
}

void BattingJoystickPad::JoystickReset() {
    DisableAllHighlighter();
    // Must come before RadarHighlighter, which switches special marks on but never off; without it
    // the marks of the last ball would stay lit.
    DisableAllRadarHighlighter();
    RadarHighlighter();
    Btn_Stroke->SetInteractable(true);
    Btn_Loft->SetInteractable(true);
    // Clears a press that is still held, so the next Update drops its tint and highlight.
    strokeLook.button->KeyDown = loftLook.button->KeyDown = false;
    shotType = ShotType::Push;
    BattingJoystick->Release();
    joystickController->CentreSlider();
    if (multiplayerGameManager && multiplayerGameManager->powerUpsUsed >= teamBatPowerCount &&
        !IsWorldCupMode())
        multiplayerGameManager->ShowPowerUp();
    if (IsOnlineMode()) DataBankManager::Instance()->Disable2XRuns();
}

void BattingJoystickPad::GameUIHide(bool active) {
    for (const auto& part : GameJoystickUI) part->SetActive(active);
}

float BattingJoystickPad::Angle(float x, float y) {
    // Up (0, 1) gives 180 + 0 = 180, right (1, 0) gives 180 + 90 = 270 and left (-1, 0) gives 90.
    // The arguments are x first, then y, which makes the angle count from the vertical.
    return 180 + std::atan2(x, y) * math::kRadToDeg;
}

float BattingJoystickPad::StickAngle() const {
    return Angle(BattingJoystick->Horizontal(), BattingJoystick->Vertical());
}

void BattingJoystickPad::MoveBatsman() {
    const float direction =
        (Btn_RightMove->KeyDown ? 1.0f : 0.0f) - (Btn_LeftMove->KeyDown ? 1.0f : 0.0f);
    if (direction != 0) joystickController->Nudge(direction);
}

void BattingJoystickPad::FieldCamSetting(float angle) {
    ChooseCamera(fieldCam, kFieldCams, angle);
}

void BattingJoystickPad::SV_CameraAngleCheck() {
    // Each call draws a new random deviation. Near the ends the result can leave the range: a
    // stick at 350 with a spread of 40 may give 366, and svFieldcam then keeps its value.
    ChooseCamera(svFieldcam, kSideCams, BatDeviationAngle(StickAngle()));
}

void BattingJoystickPad::ShowDirection() {
    const bool isPushed = BattingJoystick->Direction() != Vec2();
    RadarDirection->SetActive(isPushed && !battingController->striker->HasPlayed());
    if (!isPushed) return DisableAllHighlighter();

    const float angle = StickAngle();
    RadarDirection->node->Parent()->SetEulerAngles({0, angle + 180, 0});
    for (const auto& highlighter : JoystickHighlighterList) {
        // The node's name is data: "30-60" lights from 30 up to, but not at, 60. A name that
        // splits into fewer than two parts makes at() throw.
        const std::vector<std::string> bounds = text::Split(highlighter->name, "-");
        highlighter->SetActive(text::ToFloat(bounds.at(0)).value() <= angle &&
                               angle < text::ToFloat(bounds.at(1)).value());
    }
}

void BattingJoystickPad::RadarHighlighter() {
    const int marks = static_cast<int>(SpecialShotHighlights.size());
    for (const DropShotsProperty& shot : battingController->dropShotProperty) {
        // Mirrors the direction for a left-hander: with 8 marks, direction 2 lights mark 8 - 1 - 2
        // = 5.
        const int index = battingController->batsman1->isLeftHand ? marks - 1 - shot.shotDirection
                                                                  : shot.shotDirection;
        if (index < 0 || index >= marks || (shot.count <= 0 && shot.overCount <= 0)) continue;
        if (shot.overCount > 0) SpecialShotHighlights[index]->SetActive(true);
        // The two marks of a direction exclude each other. If several shots share a direction, one
        // with overCount left is enough to keep the special mark, in whatever order they come.
        // Both lists need the same length, or at() throws.
        ShotCompleteHighlights.at(index)->SetActive(!SpecialShotHighlights[index]->ActiveSelf());
    }
}

void BattingJoystickPad::DisableAllHighlighter() {
    HideAll(JoystickHighlighterList);
}

void BattingJoystickPad::DisableAllRadarHighlighter() {
    HideAll(SpecialShotHighlights);
    HideAll(ShotCompleteHighlights);
}

}  // namespace game

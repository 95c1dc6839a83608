#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/batting/batting_enums.h"
#include "game/cards/records/bat_card_data.h"

namespace engine {
class SpriteRenderer;
namespace ui {
class Control;
class Image;
class Joystick;
class Rect;
}  // namespace ui
}  // namespace engine

namespace game {

class Ball;
class BattingController;
class ButtonCheck;
class JoystickController;
class MultiplayerGameManager;
class StrikeController;

/// The on-screen controls of the batsman, and the values of the bat that he holds.
class BattingJoystickPad : public Behaviour {
public:
    Ref<ui::Joystick> BattingJoystick;
    /// A ball card may switch the loft button off for one ball.
    Ref<ui::Control> Btn_Stroke, Btn_Loft;
    Ref<BattingController> battingController;
    Ref<StrikeController> strikeController;
    OptionalRef<MultiplayerGameManager> multiplayerGameManager;

    /// Where the stick pointed when the shot was pressed.
    float currJoystickAngle = 0;
    ShotType shotType{};
    FootWork footWork{};
    FieldCam fieldCam{};
    SV_FieldCam svFieldcam{};

    // The bat, known from the moment the pad wakes.
    BatCardData teamBat;
    BatType batType = BatType::Default;
    BatRarity batRarity = BatRarity::Default;
    int teamBatPowerCount = 0, teamBatOutValue = 0, teamBatMinSixValue = 0, teamBatMaxSixValue = 0;

    /// "stroke" and "loft" play the shot; "push" only frees the buttons.
    void ShotTypeSelection(std::string type);
    void FootWorkTiming(std::string type);
    /// Before every ball.
    void JoystickReset();
    /// Active as the argument says, whatever the name suggests.
    void GameUIHide(bool active);
    void SetJoystickClicked(bool clicked) { _joystickClicked = clicked; }
    bool GetJoystickClicked() const { return _joystickClicked; }

    /// The shot angle of a direction on the screen; 180 for none.
    static float Angle(float x, float y);
    /// Not wrapped into 0 to 360.
    float BatDeviationAngle(float angle);
    /// Degrees: the width of the fan into which this bat sends the ball, centred on the stroke's
    /// angle; `BatDeviationAngle` draws within it.
    float Spread() const;
    float GetActualDeviation(bool fullvalue) const {
        return fullvalue ? actualDeviation : actualDeviation / 2;
    }
    /// An angle outside 0 to 360 leaves the choice of camera as it is.
    void FieldCamSetting(float angle);
    void SV_CameraAngleCheck();

    int GetPowerUpCounts() const { return teamBatPowerCount; }
    static int GetOpponentPowerUpsCounts();
    int GetOutValue() const { return teamBatOutValue; }
    int GetMaxSixDistance() const { return teamBatMaxSixValue; }
    int GetMinSixDistance() const { return teamBatMinSixValue; }

    /// Marks the directions in which a special shot is left, or used up.
    void RadarHighlighter();
    void DisableAllHighlighter();
    void DisableAllRadarHighlighter();

private:
    /// What shows that a shot button is held.
    struct PressedLook {
        Ref<ButtonCheck> button;
        Ref<ui::Image> image;
        Ref<Node> highlight;

        REFLECT(PressedLook, button, image, highlight);
    };
    /// Where the three groups of controls lie for one hand.
    struct Layout {
        Vec2 joystick, shotTypes, slider;

        REFLECT(Layout, joystick, shotTypes, slider);
    };

    void Awake() override;
    void Start() override;
    void Update() override;

    void LoadTeamBat();
    void ApplyLayout();
    float StickAngle() const;
    void ShowDirection();
    void MoveBatsman();

    Ref<JoystickController> joystickController;
    Ref<Ball> ball;
    Ref<ButtonCheck> Btn_LeftMove, Btn_RightMove;
    PressedLook strokeLook, loftLook;
    /// Each is named by its angles, such as "30-60".
    std::vector<Ref<Node>> JoystickHighlighterList;
    /// By a special shot's `shotDirection`.
    std::vector<Ref<Node>> SpecialShotHighlights, ShotCompleteHighlights;
    std::vector<Ref<Node>> GameJoystickUI;
    /// The fan on the pitch that shows where the ball may go; its parent turns it.
    Ref<SpriteRenderer> RadarDirection;
    Ref<ui::Rect> rt_JoysticParent, rt_ShotTypesParent, rt_SliderParent;
    Layout rightHanded{{173, 153}, {-418, 192}, {-371, 0}};
    Layout leftHanded{{-380, 153}, {330, 238}, {394, 0}};

    float actualDeviation = 0;
    bool _joystickClicked = false;

    REFLECT(BattingJoystickPad, BattingJoystick, Btn_Stroke, Btn_Loft, battingController,
            strikeController, multiplayerGameManager, batType, batRarity, joystickController, ball,
            Btn_LeftMove, Btn_RightMove, strokeLook, loftLook, JoystickHighlighterList,
            SpecialShotHighlights, ShotCompleteHighlights, GameJoystickUI, RadarDirection,
            rt_JoysticParent, rt_ShotTypesParent, rt_SliderParent, rightHanded, leftHanded,
            ShotTypeSelection, FootWorkTiming, SetJoystickClicked, GameUIHide);
};

}  // namespace game

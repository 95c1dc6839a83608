#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine::ui {
class Slider;
}

namespace game {

class BattingController;

/// Plays a stroke when the gamepad's right stick is held steady, and shuffles the striker by the
/// movement slider.
class JoystickController : public Behaviour {
public:
    static constexpr float DEAD_ZONE = 0.01f, STABILIZATION_VALUE = 1;
    static constexpr int THRESHOLD_COUNT = 10;

    /// -1 to 1.
    Ref<ui::Slider> Movementslider;

    /// Before every ball.
    void Reset();
    void CentreSlider();
    /// The slider has changed. A leap is refused, so the handle has to be dragged.
    void sliderMove();
    /// For one frame of a held key: slides the handle left (-1) or right (1).
    void Nudge(float direction);
    void UpdateShotDirection(float horizontal, float vertical, bool triggerShot);
    void ShotButtonPressed();
    /// Lets a drag on the right half of the screen start and end a move.
    void CheckMovement();
    void MoveButtonPressed();
    void MoveButtonReleased();

private:
    void Update() override;
    void SliderMovementCheck();

    Ref<BattingController> battingController;

    bool shotAngleSeleted = false;
    float currentShotAngle = 0, previousShotAngle = 0, previousShotAngleDiff = 0;
    int shotAxisHoldCount = 0;
    float PreviousValue = 0;
    /// The sign of the slider's last change.
    float slideDirection = 0;
    float pressX = 0;
    bool moving = false;

    REFLECT(JoystickController, Movementslider, battingController, sliderMove, ShotButtonPressed,
            MoveButtonPressed, MoveButtonReleased);
};

}  // namespace game

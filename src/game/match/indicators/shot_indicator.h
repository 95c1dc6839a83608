#pragma once

#include "engine/scene/behaviour.h"
#include "game/match/match_enums.h"
#include "game/prelude.h"

namespace engine {
class Animator;
namespace ui {
class Label;
class Rect;
}  // namespace ui
}  // namespace engine

namespace game {

class TimingMeter_LabelAnimator;

/// The bar that shows how early or late a stroke was, and how good its direction.
class ShotIndicator : public Behaviour {
public:
    /// Once a ball; `canPlayAnimation` adds the big word.
    void ShowIndicator(ActionTime actionTime, bool canPlayAnimation = true);
    /// A press that came after the ball was decided without a stroke, when the ball was at that
    /// z: too late, with its marker where it fell. It takes the place of the ball's BALL MISSED,
    /// which said that no press came, but of nothing else.
    void ShowLatePress(float pressedAtZ);
    void Set_ShotDirection_Status(ShotDirectionStatus status);
    void SetVariableTimeFactorBasedOnBatsmanPower(float factor);

private:
    void Awake() override;
    void OnEnable() override { AllowNextMarker(); }
    void AllowNextMarker() { isTimingShown = false; }
    void KeepOverTheStick();
    void Show(ActionTime actionTime, float markerX, bool canPlayAnimation);
    static float MarkerX(ActionTime actionTime);

    Ref<TimingMeter_LabelAnimator> m_ShotstatusAimator;
    Ref<Animator> bg;
    Ref<ui::Rect> ShotIndicatorImg;
    Ref<Node> variableTimer;
    Ref<ui::Label> ShotdirectionText;
    bool isTimingShown = false;
    /// What it shows is a ball left alone, which a late press may still replace.
    bool showsNoPress = false;

    REFLECT(ShotIndicator, m_ShotstatusAimator, bg, ShotIndicatorImg, variableTimer,
            ShotdirectionText, AllowNextMarker);
};

}  // namespace game

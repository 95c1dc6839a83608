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
    void Set_ShotDirection_Status(ShotDirectionStatus status);
    void SetVariableTimeFactorBasedOnBatsmanPower(float factor);

private:
    void Awake() override;
    void OnEnable() override { AllowNextMarker(); }
    void AllowNextMarker() { isTimingShown = false; }
    void KeepOverTheStick();
    static float MarkerX(ActionTime actionTime);

    Ref<TimingMeter_LabelAnimator> m_ShotstatusAimator;
    Ref<Animator> bg;
    Ref<ui::Rect> ShotIndicatorImg;
    Ref<Node> variableTimer;
    Ref<ui::Label> ShotdirectionText;
    bool isTimingShown = false;

    REFLECT(ShotIndicator, m_ShotstatusAimator, bg, ShotIndicatorImg, variableTimer,
            ShotdirectionText, AllowNextMarker);
};

}  // namespace game

#include "game/match/indicators/shot_indicator.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/ui/rect.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"
#include "game/match/indicators/timing_marker.h"
#include "game/match/indicators/timing_meter_label_animator.h"
#include "game/session/records/keys_playerprefs.h"
#include "platform/storage/prefs.h"

namespace game {

REGISTER(ShotIndicator);

namespace {

constexpr float kOneBallSeconds = 3.5f;

}  // namespace

void ShotIndicator::Awake() {
    m_ShotstatusAimator->Reset_StartingFrame();
    KeepOverTheStick();
}

// The stick has nothing to do once the ball is played, so the bar may cover it; the shot buttons
// stay in sight. The stick is on the left unless the player has asked for the left-hand layout.
void ShotIndicator::KeepOverTheStick() {
    const bool isStickOnTheLeft =
        platform::Prefs::GetInt(PrefsKey(keys_Playerprefs::Key_ControlLayout), 1) == 1;
    const Ref<ui::Rect> rect = ui::Rect::Of(node);
    const Vec2 at = rect->AnchoredPosition();
    rect->SetAnchoredPosition({isStickOnTheLeft ? -std::abs(at.x) : std::abs(at.x), at.y});
}

void ShotIndicator::ShowIndicator(ActionTime actionTime, bool canPlayAnimation) {
    if (isTimingShown) return;
    Show(actionTime, MarkerX(actionTime), canPlayAnimation);
}

void ShotIndicator::ShowLatePress(float pressedAtZ) {
    if (isTimingShown && !showsNoPress) return;
    Show(ActionTime::TooLate, timing_marker::AtPress(pressedAtZ, Batsman::TimingThresholds()),
         true);
}

void ShotIndicator::Show(ActionTime actionTime, float markerX, bool canPlayAnimation) {
    log::Info("Timing bar: {}, the marker at {:.1f}", enums::Name(actionTime), markerX);
    isTimingShown = true;
    showsNoPress = actionTime == ActionTime::Missed;
    CancelInvoke("AllowNextMarker");
    Invoke("AllowNextMarker", kOneBallSeconds);
    bg->SetActive(true);
    bg->SetTrigger("Entry");
    ShotIndicatorImg->SetAnchoredPosition({markerX, ShotIndicatorImg->AnchoredPosition().y});
    if (canPlayAnimation) m_ShotstatusAimator->ShowAnimation_TimingStatus(actionTime);
}

// A press of this ball shows where it fell, also when the stroke then missed: that is what a
// player can learn from. A ball left alone, or one that hit him, has no press to show.
float ShotIndicator::MarkerX(ActionTime actionTime) {
    const Ref<BattingController> batting = BattingController::instance;
    const std::optional<float> pressedAtZ =
        batting && batting->striker ? batting->striker->GetSelectedShot().pressedAtZ : std::nullopt;
    // Drawn all the same, so that the match's chance goes on as it would.
    const float drawn = timing_marker::Drawn(actionTime);
    if (!pressedAtZ || actionTime == ActionTime::Null) return drawn;
    return timing_marker::AtPress(*pressedAtZ, Batsman::TimingThresholds());
}

void ShotIndicator::Set_ShotDirection_Status(ShotDirectionStatus status) {
    ShotdirectionText->SetText(enums::Name(status));
}

void ShotIndicator::SetVariableTimeFactorBasedOnBatsmanPower(float factor) {
    variableTimer->SetLocalScale({factor, 0.85f, 1});
}

}  // namespace game

#include "game/match/indicators/shot_indicator.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/ui/rect.h"
#include "game/batting/batsman/batsman.h"
#include "game/match/indicators/timing_meter_label_animator.h"
#include "game/session/records/keys_playerprefs.h"
#include "platform/storage/prefs.h"

namespace game {

REGISTER(ShotIndicator);

namespace {

constexpr float kOneBallSeconds = 3.5f;

/// Somewhere in the grade's stretch of the bar.
float MarkerX(ActionTime timing) {
    const auto whole = [](int low, int high) {
        return static_cast<float>(Random().Range(low, high + 1));
    };
    switch (timing) {
        case ActionTime::TooEarly: return whole(-58, -52);
        case ActionTime::Early: return whole(-58, -43);
        case ActionTime::Good: return Random().Range(-33.0f, -18.0f);
        case ActionTime::Perfect: return Random().Range(-9.7f, 9.7f);
        case ActionTime::Okay: return Random().Range(18.0f, 33.0f);
        case ActionTime::Late: return whole(45, 56);
        case ActionTime::Null: return 0;
        default: return whole(50, 56);
    }
}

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
    if (std::exchange(isTimingShown, true)) return;
    Invoke("AllowNextMarker", kOneBallSeconds);
    bg->SetActive(true);
    bg->SetTrigger("Entry");
    ShotIndicatorImg->SetAnchoredPosition(
        {MarkerX(actionTime), ShotIndicatorImg->AnchoredPosition().y});
    if (canPlayAnimation) m_ShotstatusAimator->ShowAnimation_TimingStatus(actionTime);
}

void ShotIndicator::Set_ShotDirection_Status(ShotDirectionStatus status) {
    ShotdirectionText->SetText(enums::Name(status));
}

void ShotIndicator::SetVariableTimeFactorBasedOnBatsmanPower(float factor) {
    variableTimer->SetLocalScale({factor, 0.85f, 1});
}

}  // namespace game

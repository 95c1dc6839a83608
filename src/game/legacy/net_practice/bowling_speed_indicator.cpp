/*
 * Drives a slider as a meter that Update moves while startMeter is set. An automatic run waits
 * DELAY seconds, climbs to a given value and rests there; a manual run swings between 0 and 1
 * until StopMeter passes the result to the callback.
 */
#include "game/legacy/net_practice/bowling_speed_indicator.h"

#include "engine/ui/slider.h"

namespace game {

REGISTER(BowlingSpeedIndicator);

float BowlingSpeedIndicator::Value() const {
    return slider->Value();
}

float BowlingSpeedIndicator::Ratio() const {
    // A mark of 0 or less cannot be divided by and reads as full. With a mark of 0.8, a slider at
    // 0.6 gives 0.75 and one at 0.9 is held to 1.
    return noBallValue <= 0 ? 1 : math::Clamp01(slider->Value() / noBallValue);
}

void BowlingSpeedIndicator::ResetSlider() {
    slider->SetValueSilently(0);
}

void BowlingSpeedIndicator::SetAutoMeter(float value) {
    stopValue = value;
    manual = false;
    filled = false;
    startMeter = false;
    touchPad->SetActive(false);
    ResetSlider();
    starting.Stop();
    starting = StartRoutine(StartAfter(DELAY));
}

void BowlingSpeedIndicator::StartManualMeter(CALLBACK onStop) {
    // An automatic start still waiting would set startMeter again later, even after the user had
    // stopped this run.
    starting.Stop();
    manual = true;
    filled = false;
    touchPad->SetActive(true);
    callback = std::move(onStop);
    ResetSlider();
    startMeter = true;
}

Routine BowlingSpeedIndicator::StartAfter(float seconds) {
    co_await Seconds(seconds);
    startMeter = true;
}

void BowlingSpeedIndicator::Update() {
    if (!startMeter) return;
    const float step = Time::Delta() * speed;
    float value = slider->Value();
    if (filled) {
        value = math::Clamp01(value - step);
        if (value <= 0) filled = false;
    } else {
        value = math::Clamp01(value + step);
        if (manual && value >= 1) filled = true;
        // It shows the speed already drawn, so it rests on that value and not one step past it.
        if (!manual && value >= stopValue) {
            value = math::Clamp01(stopValue);
            startMeter = false;
        }
    }
    slider->SetValueSilently(value);
}

void BowlingSpeedIndicator::TouchReleased() {
    if (!manual || !startMeter) return;
    touchPad->SetActive(false);
    StopMeter();
}

void BowlingSpeedIndicator::StopMeter() {
    if (!startMeter) return;
    // Cleared before the callback, so that a callback which starts the meter again is not undone.
    startMeter = false;
    if (callback) callback(Ratio(), slider->Value() > noBallValue);
}

}  // namespace game

#pragma once

#include <functional>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine::ui {
class Slider;
}

namespace game {

/// The speed meter of a net-practice delivery. For the computer it only shows the speed already
/// drawn; a user who bowls stops it by lifting the finger from its pad, and a stop past the
/// no-ball mark makes the delivery a no-ball.
class BowlingSpeedIndicator : public Behaviour {
public:
    /// The speed ratio, 0 to 1, and whether the delivery is a no-ball.
    using CALLBACK = std::function<void(float, bool)>;

    /// Seconds before an automatic meter starts.
    static constexpr float DELAY = 0.25f;

    void Show(bool show) { SetActive(show); }
    /// Runs by itself up to the value, and reports nothing.
    void SetAutoMeter(float value);
    void StartManualMeter(CALLBACK onStop);
    /// Bound to the pad's release.
    void TouchReleased();
    void StopMeter();
    void ResetSlider();

    /// The value over the no-ball mark, clamped to [0, 1].
    float Ratio() const;
    float NoBallValue() const { return noBallValue; }
    void SetNoBallValue(float value) { noBallValue = value; }
    bool IsRunning() const { return startMeter; }
    float Value() const;

private:
    void Start() override { ResetSlider(); }
    void Update() override;
    Routine StartAfter(float seconds);

    Ref<Node> touchPad;
    Ref<ui::Slider> slider;
    /// Fill a second.
    float speed = 0.05f;
    float noBallValue = 1;

    bool startMeter = false, filled = false, manual = false;
    float stopValue = 0;
    CALLBACK callback;
    RoutineHandle starting;

    REFLECT(BowlingSpeedIndicator, touchPad, slider, speed, noBallValue, TouchReleased);
};

}  // namespace game

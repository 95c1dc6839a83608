#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"
#include "game/session/records/keys_playerprefs.h"
#include "game/session/services/analytics_event.h"

namespace engine::ui {
class Label;
class Slider;
}  // namespace engine::ui

namespace game {

/// A slider of the settings that shows and stores one volume, from 0 to 100.
class VolumeSlider : public Behaviour {
public:
    void OnVolumeChange();

private:
    void OnEnable() override;

    keys_Playerprefs key = keys_Playerprefs::key_SFX;
    /// Logged at each change: the second at 0.
    AnalyticsEvent onEvent{}, offEvent{};
    Ref<ui::Slider> slider;
    Ref<ui::Label> valueText;

    REFLECT(VolumeSlider, key, onEvent, offEvent, slider, valueText, OnVolumeChange);
};

}  // namespace game

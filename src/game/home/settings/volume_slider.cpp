/*
 * Keeps a slider, its label and a stored whole-number volume in step: OnEnable fills the widgets
 * from the store, and OnVolumeChange writes a change back.
 */
#include "game/home/settings/volume_slider.h"

#include "engine/core/math.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/presentation/audio/stored_volume.h"
#include "game/session/services/analytics_event_recorder.h"
#include "platform/storage/prefs.h"

namespace game {

REGISTER(VolumeSlider);

void VolumeSlider::OnEnable() {
    // Rounded, so that a fraction which lands just below a whole number, such as 56.99, still
    // shows as 57.
    const int volume = math::RoundToInt(StoredVolume(key) * kFullVolume);
    slider->SetValueSilently(static_cast<float>(volume) / kFullVolume);
    valueText->SetText(std::to_string(volume));
}

void VolumeSlider::OnVolumeChange() {
    const int volume = math::TruncateToInt(slider->Value() * kFullVolume);
    valueText->SetText(std::to_string(volume));
    platform::Prefs::SetInt(PrefsKey(key), volume);
    if (ORVA_SoundManager::instance) ORVA_SoundManager::instance->Check_SoundSetting();
    // Judged by the whole number: a product of 0.4 truncates to 0, so it logs offEvent.
    AnalyticsEventRecorder::LogEvent(volume > 0 ? onEvent : offEvent);
}

}  // namespace game

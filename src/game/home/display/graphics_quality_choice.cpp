/*
 * Runs the Low, Medium and High buttons: it disables the levels that the device's memory rules
 * out, marks the stored one and stores a new choice. On waking, the first-run level is settled
 * before the buttons are set up, and the stored level is applied last. Later showings only go
 * through `Set_Quality`. The level itself is kept by `QualitySettingsForGame`, not here.
 */
#include "game/home/display/graphics_quality_choice.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/home/display/quality_settings_for_game.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/facade/server_manager.h"
#include "game/session/services/analytics_event.h"
#include "game/session/services/analytics_event_recorder.h"

namespace game {
namespace {

using Levels = QualitySettingsForGame;

constexpr Color kUnavailable{0.5f, 0.5f, 0.5f, 1};

struct Choice {
    int level;
    AnalyticsEvent event;
};

constexpr Choice kChoices[] = {
    {Levels::kLow, AnalyticsEvent::select_quality_low},
    {Levels::kMedium, AnalyticsEvent::select_quality_medium},
    {Levels::kHigh, AnalyticsEvent::select_quality_high},
};

}  // namespace

REGISTER(GraphicsQualityChoice);

void GraphicsQualityChoice::QualitySettingRefrences::Set_Availability(bool available) const {
    // This also clears the mark, so `Set_Quality` has to run after the buttons' availability is
    // set.
    Set_RatioButton(false);
    txt->SetColor(available ? kWhite : kUnavailable);
    btn->SetInteractable(available);
}

void GraphicsQualityChoice::Configure_GraphicsSetting() {
    Levels::Initial_Graphicsetting();
    m_QualitySetting_Low.Set_Availability(true);
    m_QualitySetting_Mid.Set_Availability(Levels::HighestLevel() >= Levels::kMedium);
    m_QualitySetting_High.Set_Availability(Levels::HighestLevel() >= Levels::kHigh);
    Set_Quality();
    // `SetQualityValue` would do nothing here, as the level equals the stored one; this call
    // applies it regardless.
    Levels::SetPropertiesBasedOnRAM(Levels::StoredLevel());
}

void GraphicsQualityChoice::Set_Quality() {
    if (Levels::StoredLevel() >= Levels::kHigh && Levels::HighestLevel() < Levels::kHigh)
        Levels::SetQualityValue(Levels::kMedium);
    // With nothing stored the level is 0, which is raised to 1 so that Low is marked.
    Mark(std::max(Levels::StoredLevel(), Levels::kLow));
}

void GraphicsQualityChoice::OnClick_QualitySetting(int index) {
    ORVA_SoundManager::Play_ButtonClick();
    // Any index but 0 and 1 is taken as High, so the table is never read out of its range.
    const Choice& choice = kChoices[index == 0 || index == 1 ? index : 2];
    // Turned down before anything is stored or recorded, so the stored level stays as it was.
    if (choice.level > Levels::HighestLevel()) {
        Mark(0);
        if (ServerManager::Instance)
            ServerManager::Instance->ShowToast("GRAPHICS SETTING NOT COMPATIBLE..");
        return;
    }
    AnalyticsEventRecorder::LogEvent(choice.event);
    Mark(choice.level);
    Levels::SetQualityValue(choice.level);
}

// Level 0 marks none.
void GraphicsQualityChoice::Mark(int level) {
    // Stored levels run from 1 to 5 but there are three buttons: 2 counts as Low and 5 as High.
    m_QualitySetting_Low.Set_RatioButton(level >= Levels::kLow && level < Levels::kMedium);
    m_QualitySetting_Mid.Set_RatioButton(level == Levels::kMedium);
    m_QualitySetting_High.Set_RatioButton(level >= Levels::kHigh);
}

}  // namespace game

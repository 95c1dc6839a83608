/*
 * Logs one analytics event when the exit popup is enabled and one for either answer; these
 * handlers do not do the quitting itself.
 */
#include "game/home/popups/panel_quit.h"

#include "game/session/services/analytics_event.h"
#include "game/session/services/analytics_event_recorder.h"

namespace game {

REGISTER(PanelQuit);

void PanelQuit::OnEnable() {
    AnalyticsEventRecorder::LogEvent(AnalyticsEvent::view_exit_popup);
}

void PanelQuit::OnYesButtonClick() {
    AnalyticsEventRecorder::LogEvent(AnalyticsEvent::exit_click_yes);
}

void PanelQuit::OnNoButtonClick() {
    AnalyticsEventRecorder::LogEvent(AnalyticsEvent::exit_click_no);
}

}  // namespace game

/*
 * Wraps the singletons behind the menus' buttons, so that a button's handler can be written as a
 * few plain steps. A handler typically starts with `Opens` or `Clicks` and goes on only if it
 * returns true. Failures of any kind end in `ShowNotice`, the one place that builds the popup.
 * `ServerManager` and `GenericPopup` must exist before the calls that use them.
 */
#include "game/home/navigation/menu_actions.h"

#include "engine/core/log.h"
#include "game/home/navigation/panel_manager.h"
#include "game/home/popups/generic_popup.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/auth/damaged_files_popup.h"
#include "game/session/facade/server_manager.h"
#include "game/session/services/analytics_event_recorder.h"

namespace game::menu {

bool IsOnline() {
    return ServerManager::Instance->Check_IsInternetAvailable();
}

void ShowBusy(bool shown) {
    ServerManager::Instance->ShowStumpLoadingPanel(shown);
}

void ShowNotice(std::string content, std::string header, std::function<void()> onOk) {
    // Stood over the saved files' popup, which says it already, the notice would be a second.
    if (DamagedFilesPopup::Tells(content)) {
        // The follow-up runs as if OK had been pressed, so a caller that waits for it is not left
        // hanging.
        if (onOk) onOk();
        return;
    }
    GenericPopup::instance->ShowPopup({.Header = std::move(header),
                                       .Content = std::move(content),
                                       .YesButtonString = "OK",
                                       .YesButtonCallback = std::move(onOk)});
}

void ShowFailure(std::string reason) {
    ShowNotice(reason.empty() ? std::string(APIResponse::kFailed) : std::move(reason));
}

void ShowFailure(const APIResponse& reply) {
    // Must come first, since a reply that was given up would otherwise reach the notice below.
    if (reply.IsGivenUp) return;
    if (!reply.Error) {
        log::Error("The answer does not hold what was asked for");
        // Asked for before the notice is shown, so the refresh does not wait for the player to
        // press OK.
        ServerManager::Instance->RefreshWallet();
    }
    ShowNotice(reply.Reason());
}

bool Opens(AnalyticsEvent event) {
    // Offline, neither the sound nor the event happens, so the analytics count only presses that
    // could go on.
    if (!IsOnline()) return false;
    ORVA_SoundManager::Play_PopupOpen();
    AnalyticsEventRecorder::LogEvent(event);
    return true;
}

bool Clicks(AnalyticsEvent event) {
    if (!IsOnline()) return false;
    ORVA_SoundManager::Play_ButtonClick();
    AnalyticsEventRecorder::LogEvent(event);
    return true;
}

void SwitchTo(const Ref<Node>& panel) {
    // A scene may lack a panel. The check keeps null from `SwitchPanel`, which reads the panel's
    // name straight away.
    if (!panel) return log::Error("This scene has no such panel");
    PanelManager::Instance()->SwitchPanel(panel);
}

void LeaveFor(std::string scene, bool freeUnusedAssets) {
    ServerManager::Instance->LoadSceneAsyncCaller(std::move(scene), freeUnusedAssets);
}

}  // namespace game::menu

/*
 * Decides from the server's version record whether the player may go on. CheckVersion either shows
 * the popup and raises OnShown, or runs the caller's function, never both. The record is kept,
 * because the texts and the later click on the button depend on it.
 */
#include "game/session/auth/update_popup.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/ui/label.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "platform/device/device.h"
#include "platform/services.h"
#include "protocol/settings.h"

namespace game {
namespace {

// Accepts digits parted by dots: "1.2.10" is read as 1210. The number itself is dropped, as only
// the form matters.
bool IsVersionNumber(std::string_view version) {
    return text::ToInt(text::Replace(version, ".", "")).has_value();
}

}  // namespace

REGISTER(UpdatePopup);

void UpdatePopup::CheckVersion(const VersionControl& versionControl,
                               std::function<void()> successFunction) {
    _versionControl = versionControl;
    const std::string& current = protocol::Settings::Current().appVersion;
    // A malformed version on either side passes over both flags, maintenance included, and the
    // caller goes on.
    if (!IsVersionNumber(current) || !IsVersionNumber(versionControl.version)) {
        log::Warning(
            "Version Info format error. CurrentVersion: {}, LiveVersion: {}.So, procceding without "
            "version check.",
            current, versionControl.version);
    } else if (versionControl.underMaintenance || versionControl.forceUpdate) {
        ORVA_SoundManager::Play_Foul();
        SetUIProperies();
        SetActive(true);
        return OnShown.Raise();
    }
    if (successFunction) successFunction();
}

void UpdatePopup::SetUIProperies() {
    // Maintenance comes first when both flags are set, here and in OnOkButtonClicked, so that the
    // words match what the button does.
    if (_versionControl.underMaintenance) {
        _titleText->SetText("UNDER MAINTENANCE");
        _okButtonText->SetText("Ok");
        _contentText->SetText("GAME UNDER MAINTENANCE. PLEASE CHECK LATER.");
    } else {
        _titleText->SetText("Update Available");
        _okButtonText->SetText("Update");
        _contentText->SetText(
            "A newer version is now available. It is required for a smooth gaming experience.");
    }
}

void UpdatePopup::OnOkButtonClicked() {
    ORVA_SoundManager::Play_ButtonClick();
    if (_versionControl.underMaintenance) return World::Current().RequestQuit();
    // The popup is not hidden here, so it still bars the way when the player comes back from the
    // page.
    platform::Services::GetDevice().OpenUrl(_versionControl.build_url);
}

}  // namespace game

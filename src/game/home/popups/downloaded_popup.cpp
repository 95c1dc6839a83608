/*
 * Shows banners one at a time, each until the player closes it. `ShowPopup` picks the first one
 * not yet marked as seen and starts its download, and the popup opens only when the picture has
 * arrived. Closing marks the banner and calls `ShowPopup` again, until none is left.
 */
#include "game/home/popups/downloaded_popup.h"

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "engine/ui/raw_image.h"
#include "game/foundation/assets/download_manager.h"
#include "platform/device/device.h"
#include "platform/services.h"
#include "platform/storage/prefs.h"

namespace game {
namespace {

constexpr float kSecondsBetweenBanners = 0.5f;

std::string SeenKey(const PopupDetails& banner) {
    return "PopupShown" + banner._id;
}

}  // namespace

REGISTER(DownloadedPopup);

std::string DownloadedPopup::LocalName(std::string_view bannerId) {
    std::string name = fmt::format("Popup_{}", bannerId);
    // Keeps ASCII letters, digits and hyphens, so the id a/b.1 gives Popup_a_b_1. The parameter is
    // unsigned because `isalnum` is undefined for negative values.
    std::ranges::replace_if(
        name, [](unsigned char c) { return c != '-' && !(c < 0x80 && std::isalnum(c)); }, '_');
    return name;
}

bool DownloadedPopup::IsPopupShown() const {
    return bg->ActiveInHierarchy();
}

void DownloadedPopup::Initialize(std::vector<PopupDetails> popups) {
    _popups = std::move(popups);
    ShowPopup();
}

void DownloadedPopup::ShowPopup() {
    if (IsPopupShown() || fetching.IsRunning()) return;
    const auto unseen = std::ranges::find_if(_popups, [](const PopupDetails& banner) {
        return platform::Prefs::GetInt(SeenKey(banner)) == 0;
    });
    if (unseen == _popups.end()) return;
    // A copy, because `Initialize` may replace the list while this banner is loading or on show.
    shown = *unseen;
    doneButton->SetActive(!shown.redirectUrl.empty());
    doneButtonText->SetText(shown.title.empty() ? "OK" : shown.title);
    fetching = StartTask(FetchAndShow());
}

Routine DownloadedPopup::FetchAndShow() {
    // If the download fails, the banner stays hidden and unmarked, so a later `ShowPopup` can pick
    // it again.
    if (co_await DownloadManager::Get(popupRawImage, shown.image, LocalName(shown._id)))
        bg->SetActive(true);
}

void DownloadedPopup::DoneClicked() {
    platform::Services::GetDevice().OpenUrl(shown.redirectUrl);
}

void DownloadedPopup::CloseClicked() {
    // Must be stored before the next `ShowPopup`, which would otherwise choose the same banner
    // again.
    platform::Prefs::SetInt(SeenKey(shown), 1);
    bg->SetActive(false);
    // The method is called by its name, so renaming it means changing this string too.
    Invoke("ShowPopup", kSecondsBetweenBanners);
}

}  // namespace game

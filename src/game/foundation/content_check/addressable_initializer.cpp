#include "game/foundation/content_check/addressable_initializer.h"

#include "game/foundation/content_check/asset_downloader.h"
#include "game/home/popups/generic_popup.h"
#include "game/session/login/ui_manager.h"
#include "platform/delivery/asset_delivery.h"
#include "platform/services.h"

namespace game {
namespace {

Task<bool> Succeeds(platform::AssetDelivery::Operation operation, std::string failure) {
    co_await Until([&] { return operation->IsDone(); });
    if (!operation->Succeeded()) log::Error("{}: {}", failure, operation->error);
    co_return operation->Succeeded();
}

}  // namespace

REGISTER(Addressable_Initializer);

void Addressable_Initializer::CheckUpdate() {
    StopAllRoutines();
    StartRoutine(Check());
}

Routine Addressable_Initializer::Check() {
    if (!isInitialized) isInitialized = co_await Activate_AddressableSystem();
    if (!isInitialized) co_return Show_ErrorPopup();
    const bool checked = co_await UpdateCatalogue();
    checked ? Start_Download() : Show_ErrorPopup();
}

Task<bool> Addressable_Initializer::Activate_AddressableSystem() {
    assetDownloader->Reset_Status();
    const bool ready =
        co_await Succeeds(platform::Services::Delivery().Initialize(), "Failed To Initialize");
    assetDownloader->Simulate_LoadingBar(0.5f);
    co_return ready;
}

// Only a failed check counts as a failure: after a failed update, the catalogue in hand will do.
Task<bool> Addressable_Initializer::UpdateCatalogue() {
    const auto check = platform::Services::Delivery().CheckForCatalogueUpdates();
    const bool checked = co_await Succeeds(check, "failed to Update Catalog");
    assetDownloader->Simulate_LoadingBar(1);
    if (checked && !check->catalogueIds.empty()) {
        co_await Succeeds(platform::Services::Delivery().UpdateCatalogues(),
                          "We got Error while Updating catalog");
    }
    co_return checked;
}

void Addressable_Initializer::Start_Download() {
    if (bundleKeys.empty()) return UIManager::Instance->CheckAndOpenLoginPanel();
    keysMissing = bundleKeys.size();
    assetDownloader->SetActive(true);
    for (const std::string& key : bundleKeys) StartRoutine(Download(key));
}

Routine Addressable_Initializer::Download(std::string key) {
    if (!co_await assetDownloader->Co_StartDownload(key)) co_return Show_ErrorPopup();
    log::Info("Download Completed!!! {}", key);
    if (--keysMissing > 0) co_return;
    log::Info("Home Scene Loading...");
    UIManager::Instance->CheckAndOpenLoginPanel();
}

void Addressable_Initializer::Show_ErrorPopup() {
    GenericPopup::instance->ShowPopup({
        .Header = "ERROR",
        .Content = "Download failed,Check internet connection and try again",
        .YesButtonString = "Retry",
        .YesButtonCallback = WhileAlive(this, &Addressable_Initializer::CheckUpdate),
    });
}

}  // namespace game

#include "game/foundation/content_check/addresable_manager.h"

#include <map>

#include "platform/delivery/asset_delivery.h"
#include "platform/services.h"

namespace game {
namespace {

Wait EndOf(platform::AssetDelivery::Operation operation) {
    return Until([operation] { return operation->IsDone(); });
}

}  // namespace

REGISTER(AddresableManager);

Routine AddresableManager::Co_CheckUpdate() {
    platform::AssetDelivery& delivery = platform::Services::Delivery();
    const auto start = delivery.Initialize();
    co_await EndOf(start);
    if (!start->Succeeded()) co_return log::Error("Failed To Initialize");
    const auto check = delivery.CheckForCatalogueUpdates();
    co_await EndOf(check);
    if (!check->catalogueIds.empty()) co_await EndOf(delivery.UpdateCatalogues());
    co_await Co_DownloadBundles();
}

// A key that is present succeeds without a download.
Routine AddresableManager::Co_DownloadBundles() {
    std::map<std::string, platform::AssetDelivery::Operation> downloads;
    for (const AssetData& asset : m_AssetData)
        downloads[asset.label] = platform::Services::Delivery().DownloadDependencies(asset.label);
    bool complete = true;
    for (const auto& [key, download] : downloads) {
        co_await EndOf(download);
        if (download->Succeeded()) continue;
        log::Error("Failed to download :{} error:{}", key, download->error);
        complete = false;
    }
    if (complete) log::Info("Ready to go!!!");
}

}  // namespace game

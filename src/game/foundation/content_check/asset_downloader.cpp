#include "game/foundation/content_check/asset_downloader.h"

#include "engine/core/text.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/foundation/config/scene_names.h"
#include "game/session/facade/server_manager.h"
#include "platform/services.h"

namespace game {
namespace {

constexpr float kBytesInMegabyte = 1 << 20;
constexpr float kPollSeconds = 0.2f;

}  // namespace

REGISTER(AssetDownloader);

float AssetDownloader::Get_SizeInMb(std::uint64_t bytes) {
    return static_cast<float>(bytes) / kBytesInMegabyte;
}

void AssetDownloader::Reset_Status() {
    tween_Fillbar.Kill();
    txt_DownloadProgress->SetText("");
    Update_SliderValue(0);
}

Task<bool> AssetDownloader::Co_StartDownload(std::string address) {
    Reset_Status();
    const auto size = platform::Services::Delivery().GetDownloadSize(address);
    co_await Until([&] { return size->IsDone(); });
    if (!size->Succeeded()) {
        log::Error("We got issue :{}", size->error);
        co_return false;
    }
    if (size->totalBytes == 0) {
        Update_SliderValue(1);
        co_return true;
    }

    txt_DownloadProgress->SetText(fmt::format("0 MB / {:.2f}", Get_SizeInMb(size->totalBytes)));
    const auto download = platform::Services::Delivery().DownloadDependencies(address);
    while (!download->IsDone()) {
        co_await RealSeconds(kPollSeconds);
        Show_DownloadStatus(*download);
    }
    if (!download->Succeeded()) {
        log::Error("Failed To load Dependency: {}", download->error);
        txt_DownloadProgress->SetText(download->error);
    }
    co_return download->Succeeded();
}

void AssetDownloader::Show_DownloadStatus(const platform::DeliveryOperation& status) {
    const float downloaded = Get_SizeInMb(status.downloadedBytes);
    Update_SliderValue(status.Fraction());
    std::string line =
        fmt::format("{:.2f}MB / {:.2f}MB", downloaded, Get_SizeInMb(status.totalBytes));
    if (!status.Succeeded()) {
        const float growth = downloaded - std::exchange(lastDownloadedSpeed, downloaded);
        line += growth < 1 ? fmt::format(" ({} KB/S)", static_cast<int>(growth * 1000))
                           : fmt::format(" ({:.2f} MB/S)", growth);
    }
    txt_DownloadProgress->SetText(line);
}

void AssetDownloader::Update_SliderValue(float value) {
    fillbar_DownloadProgress->SetValue(value);
    txt_DownloadProgress_Percantage->SetText(
        text::Number(fillbar_DownloadProgress->Value() * 100, "F0") + "%");
}

void AssetDownloader::Simulate_LoadingBar(float targetValue) {
    tween_Fillbar.Kill();
    Update_SliderValue(0);
    tween_Fillbar = tween::Number(this, 0, targetValue, duration,
                                  [this](float value) { Update_SliderValue(value); });
}

void AssetDownloader::HardClear() {
    Reset_Status();
    platform::Services::Delivery().ClearCache();
    log::Info("Cleared All Cached Data");
    ServerManager::Instance->LoadSceneAsyncCaller(scene_names::kAuthentication);
}

}  // namespace game

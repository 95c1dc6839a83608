#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "game/prelude.h"
#include "platform/delivery/asset_delivery.h"

namespace engine::ui {
class Label;
class Slider;
}  // namespace engine::ui

namespace game {

/// Makes the bundles of a key present, and shows how that is going. Its node is the progress panel.
class AssetDownloader : public Behaviour {
public:
    void Reset_Status();
    /// Gives whether the key is present now.
    Task<bool> Co_StartDownload(std::string address);
    /// Runs the bar from 0 to a value, for a step whose progress is not known.
    void Simulate_LoadingBar(float targetValue);
    /// Deletes every bundle and starts the content check again.
    void HardClear();

    static float Get_SizeInMb(std::uint64_t bytes);

private:
    void Update_SliderValue(float value);
    void Show_DownloadStatus(const platform::DeliveryOperation& status);

    Ref<ui::Label> txt_DownloadProgress, txt_DownloadProgress_Percantage;
    Ref<ui::Slider> fillbar_DownloadProgress;
    /// Seconds of a simulated run of the bar.
    float duration = 0.5f;

    /// Megabytes at the last look.
    float lastDownloadedSpeed = 0;
    tween::Tween tween_Fillbar;

    REFLECT(AssetDownloader, txt_DownloadProgress, txt_DownloadProgress_Percantage,
            fillbar_DownloadProgress, duration, HardClear);
};

}  // namespace game

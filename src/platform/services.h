#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene/world.h"

namespace platform {

class AppServices;
class AssetDelivery;
class Device;
class HttpClient;

/// The outside world as one system of the engine. The app, the driver and tests install it before
/// the first scene: `world.Install<platform::Services>(options)`. It opens the data folder, loads
/// the settings and the stored settings, and pumps every network client in each frame.
class Services final : public engine::System {
public:
    struct Options {
        /// Empty for the user's own folders; otherwise everything is kept below this one.
        std::filesystem::path dataFolder;

        /// Empty for the `serverUrl` of the settings.
        std::string serverUrl;

        /// The link that the game was started with.
        std::string link;

        /// Addresses are listed in Device::OpenedUrls and no browser starts.
        bool recordInsteadOfOpen = false;

        /// Takes over the process's fatal signals, which is for the game alone to do.
        bool reportCrashes = false;
    };

    /// Throws std::runtime_error, with one line for the player, if the data folder cannot be made
    /// or the settings are unsound.
    explicit Services(const Options& options);
    ~Services() override;

    /// Where the data lies when no folder is named.
    static std::filesystem::path DefaultDataFolder();

    // These throw while no Services are installed.
    static HttpClient& Http();
    static AssetDelivery& Delivery();
    static Device& GetDevice();
    static AppServices& App();

    /// Whether any answer is on its way.
    static bool Busy();

    /// For a stepped clock, between frames: pumps until nothing is on its way. False if something
    /// still is after `limit` of wall time.
    static bool WaitUntilIdle(std::chrono::milliseconds limit = std::chrono::seconds(30));

    void Run(engine::Phase phase) override;

private:
    static Services& Current();

    // In the order in which they are pumped: the delivery reads what the HTTP client received.
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<AssetDelivery> delivery;
    std::unique_ptr<AppServices> app;
    std::unique_ptr<Device> device;
    double nextSave = 0;
};

}  // namespace platform

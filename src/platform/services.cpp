/*
 * Sets up the program's link to the outside world, then keeps it moving frame by frame. The
 * constructor opens the data folder first, because the crash file, the settings and later file
 * access depend on it, and then builds the clients. In the Network phase Run saves the preferences
 * at intervals and pumps the network; WaitUntilIdle pumps in the same way without frames.
 */
#include "platform/services.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>
#include <vector>

#include "engine/core/clock.h"
#include "platform/delivery/asset_delivery.h"
#include "platform/device/app_services.h"
#include "platform/device/crash_reports.h"
#include "platform/device/device.h"
#include "platform/http/http_client.h"
#include "platform/storage/data_files.h"
#include "platform/storage/drafts.h"
#include "platform/storage/prefs.h"
#include "protocol/settings.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFolderName = "orvanta-cricket";
constexpr std::string_view kCrashFile = "crashes.txt";
constexpr std::chrono::microseconds kIdlePoll{200};
constexpr std::size_t kPasswordBufferBytes = 16 << 10;

/// A dragged slider changes a setting in every frame, and each save waits for the disk.
constexpr double kSaveSeconds = 0.5;

/// HOME, or else the home that the system gives the user, as a shell started afresh would have.
fs::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && fs::path(home).is_absolute()) return home;
    std::vector<char> buffer(kPasswordBufferBytes);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry gives 0 and a null result, so both are tested. The strings of
    // `entry` lie in `buffer`, so the path must be copied before this function ends.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir && fs::path(found->pw_dir).is_absolute()) {
        return found->pw_dir;
    }
    throw std::runtime_error(
        "HOME is not set, and the user has no home: name a folder with "
        "--data-dir");
}

/// The game's folder below an XDG base folder, given as its variable and its default below home.
fs::path UserFolder(const char* variable, std::string_view belowHome) {
    // A relative value counts as unset. With XDG_CACHE_HOME=/c the result is /c/orvanta-cricket;
    // without it, and with HOME=/h, it is /h/.cache/orvanta-cricket.
    if (const char* base = std::getenv(variable); base && fs::path(base).is_absolute()) {
        return fs::path(base) / kFolderName;
    }
    return HomeFolder() / belowHome / kFolderName;
}

}  // namespace

Services::Services(const Options& options) {
    const bool ownFolders = options.dataFolder.empty();
    DataFiles::Open(ownFolders ? DefaultDataFolder() : options.dataFolder);
    const fs::path cacheFolder =
        ownFolders ? UserFolder("XDG_CACHE_HOME", ".cache") : DataFiles::Path("cache");
    // The cache lies in the data folder when that is named.
    drafts::ClearLeftOver(DataFiles::Folder());
    if (ownFolders) drafts::ClearLeftOver(cacheFolder);
    if (options.reportCrashes) CollectCrashReports(DataFiles::Path(kCrashFile));

    protocol::Settings& settings = protocol::Settings::Current();
    settings = protocol::Settings::Load(DataFiles::Folder());
    // An address in the options wins over the loaded one, and is applied before contentUrl is read
    // below.
    const std::string server = options.serverUrl.empty() ? settings.serverUrl : options.serverUrl;
    if (!server.empty()) settings.UseServer(server);
    Prefs::Load();

    http = std::make_unique<HttpClient>();
    // Borrows the HTTP client, which must exist first and outlive it; the order of the members
    // destroys the delivery first.
    delivery = std::make_unique<AssetDelivery>(*http, settings.contentUrl, cacheFolder / "bundles");
    app = std::make_unique<AppServices>(options.link);
    device = std::make_unique<Device>(options.recordInsteadOfOpen);
}

Services::~Services() {
    // Saving needs the folder still open. The load at the end runs with none open, when
    // DataFiles::Read finds nothing.
    Prefs::Save();
    DataFiles::Open({});
    Prefs::Load();
}

fs::path Services::DefaultDataFolder() {
    return UserFolder("XDG_DATA_HOME", ".local/share");
}

Services& Services::Current() {
    return engine::World::Get<Services>();
}

HttpClient& Services::Http() {
    return *Current().http;
}

AssetDelivery& Services::Delivery() {
    return *Current().delivery;
}

Device& Services::GetDevice() {
    return *Current().device;
}

AppServices& Services::App() {
    return *Current().app;
}

bool Services::Busy() {
    return NetworkClient::AnyBusy();
}

bool Services::WaitUntilIdle(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (Busy()) {
        NetworkClient::PumpAll();
        // Checked again before the deadline, so work that ends in the last pump counts as success.
        // Even a limit of 0 gets one pump.
        if (!Busy()) break;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(kIdlePoll);
    }
    return true;
}

void Services::Run(engine::Phase phase) {
    if (phase != engine::Phase::Network) return;
    // After a save at 10.0, frames at 10.2 and 10.4 skip it and the first from 10.5 on saves
    // again.
    if (engine::Time::RealNow() >= nextSave) {
        Prefs::Save();
        nextSave = engine::Time::RealNow() + kSaveSeconds;
    }
    NetworkClient::PumpAll();
}

}  // namespace platform

#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/bundle.h"
#include "platform/delivery/bundle_cache.h"
#include "platform/network_client.h"

namespace platform {

class HttpClient;
struct HttpTransfer;

/// How one call of AssetDelivery is getting on.
struct DeliveryOperation {
    enum class Status { None, Succeeded, Failed };

    Status status = Status::None;
    std::string error;

    /// Of a size query or a download: the bytes that were missing when it began.
    std::uint64_t totalBytes = 0;
    std::uint64_t downloadedBytes = 0;

    /// Of a catalogue check or update: the catalogues that have, or had, a newer version.
    std::vector<std::string> catalogueIds;

    bool IsDone() const { return status != Status::None; }
    bool Succeeded() const { return status == Status::Succeeded; }

    /// From 0 to 1; exactly 1 only on success.
    float Fraction() const;
};

/// Keeps the downloadable content up to date. Once a bundle is present, its scenes and resources
/// load like any others. The game's delivery is Services::Delivery().
///
/// Each call gives an operation to poll and takes a callback. The operation ends in a later Pump,
/// never inside the call, and its callback runs exactly once.
class AssetDelivery final : public NetworkClient {
public:
    using Operation = std::shared_ptr<const DeliveryOperation>;
    using Callback = std::function<void(const DeliveryOperation&)>;

    /// `baseUrl` ends in "/" and is where the catalogue and the bundles lie.
    AssetDelivery(HttpClient& http, std::string baseUrl, std::filesystem::path cacheFolder);

    /// Takes up the catalogue of the last run and mounts the bundles that are already present.
    Operation Initialize(Callback done = {});

    /// Asks the server; `catalogueIds` is empty if nothing has changed.
    Operation CheckForCatalogueUpdates(Callback done = {});

    /// Takes the catalogue that the last check found, and drops the bundles that it replaces.
    Operation UpdateCatalogues(Callback done = {});

    /// `totalBytes` is what `key` still needs, 0 if it is present. Fails for an unknown key.
    Operation GetDownloadSize(std::string_view key, Callback done = {});

    /// Fetches, checks and mounts the bundles of `key` that are missing.
    Operation DownloadDependencies(std::string_view key, Callback done = {});

    /// Unmounts and deletes the bundles of `key`.
    void ClearCache(std::string_view key);

    /// Unmounts and deletes every bundle.
    void ClearCache();

    void Pump() override;
    bool Busy() const override { return !tasks.empty(); }

private:
    /// One bundle on its way, shared by all the keys that need it.
    struct Download {
        engine::BundleInfo bundle;
        std::shared_ptr<HttpTransfer> transfer;
        std::optional<std::string> error;  ///< Set when it has ended; empty on success.
    };

    /// Runs in each Pump until it has given the operation a status. Throwing fails the operation.
    using Step = std::function<void(DeliveryOperation&)>;

    struct Task {
        std::shared_ptr<DeliveryOperation> operation;
        Step step;
        Callback done;
    };

    Operation Begin(Step step, Callback done);
    std::vector<engine::BundleInfo> BundlesOf(std::string_view key) const;
    std::vector<engine::BundleInfo> MissingBundlesOf(std::string_view key) const;
    std::shared_ptr<Download> Fetch(const engine::BundleInfo& bundle);
    void Settle(Download& download);
    static void Follow(const std::vector<std::shared_ptr<Download>>& parts,
                       DeliveryOperation& operation);

    HttpClient& http;
    std::string baseUrl;
    BundleCache cache;
    engine::Catalogue catalogue;
    std::optional<engine::Catalogue> published;
    std::vector<std::shared_ptr<Download>> downloads;
    std::vector<Task> tasks;
};

}  // namespace platform

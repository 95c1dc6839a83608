/*
 * Brings downloadable bundles from a server into a local cache, guided by a catalogue that tells
 * which bundles belong to a key. A call that gives an operation becomes a task through Begin, and
 * Pump runs the task's step until it sets a status or throws. Pump settles finished transfers
 * before it runs the steps, so a step sees their results in the same pass. Tasks share the
 * catalogue in use, the published one from the last check, and the list of downloads. Initialize
 * belongs before a check, which compares against the catalogue it opens, and a check before an
 * update.
 */
#include "platform/delivery/asset_delivery.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/core/errors.h"
#include "platform/http/http_client.h"

namespace platform {
namespace {

using Status = DeliveryOperation::Status;

constexpr std::string_view kCatalogueId = "main";

/// The player watches a bar meanwhile, and can only retry once the transfer has been given up:
/// when it has moved nothing for this long, or has taken this long beyond the time its size needs.
constexpr std::chrono::seconds kStallLimit{20};

}  // namespace

float DeliveryOperation::Fraction() const {
    // Keeps a bar from looking full while the last bundle has still to be added to the cache: 1000
    // of 1000 bytes gives 0.999 until the status is Succeeded. A total of 0 gives 0 above, which
    // also avoids a division by zero.
    constexpr float kAlmost = 0.999f;
    if (Succeeded()) return 1.0f;
    if (totalBytes == 0) return 0.0f;
    return std::min(static_cast<float>(downloadedBytes) / static_cast<float>(totalBytes), kAlmost);
}

AssetDelivery::AssetDelivery(HttpClient& http, std::string baseUrl,
                             std::filesystem::path cacheFolder)
    : http(http), baseUrl(std::move(baseUrl)), cache(std::move(cacheFolder)) {}

AssetDelivery::Operation AssetDelivery::Initialize(Callback done) {
    return Begin(
        [this](DeliveryOperation& operation) {
            catalogue = cache.Open();
            operation.status = Status::Succeeded;
        },
        std::move(done));
}

AssetDelivery::Operation AssetDelivery::CheckForCatalogueUpdates(Callback done) {
    // Sent here and not in the step, because the step runs again in each Pump and would send a new
    // request every time.
    const auto transfer = http.Send({.url = baseUrl + std::string(engine::kCatalogueFileName),
                                     .stallLimit = kStallLimit,
                                     .deadlineGrace = kStallLimit});
    return Begin(
        [this, transfer](DeliveryOperation& operation) {
            if (!transfer->done) return;
            if (!transfer->response.Ok()) throw std::runtime_error(transfer->response.Problem());
            // Only set aside: keys are still looked up in `catalogue` until UpdateCatalogues takes
            // this one over.
            published = engine::Catalogue::Parse(transfer->response.body);
            if (!published) throw std::runtime_error("The catalogue cannot be read");
            if (*published != catalogue) operation.catalogueIds.emplace_back(kCatalogueId);
            operation.status = Status::Succeeded;
        },
        std::move(done));
}

AssetDelivery::Operation AssetDelivery::UpdateCatalogues(Callback done) {
    return Begin(
        [this](DeliveryOperation& operation) {
            // With no check made, or nothing new found, the operation still succeeds, and its
            // catalogueIds stay empty.
            if (published && *published != catalogue) {
                catalogue = *published;
                cache.Adopt(catalogue);
                operation.catalogueIds.emplace_back(kCatalogueId);
            }
            operation.status = Status::Succeeded;
        },
        std::move(done));
}

AssetDelivery::Operation AssetDelivery::GetDownloadSize(std::string_view key, Callback done) {
    return Begin(
        [this, key = std::string(key)](DeliveryOperation& operation) {
            for (const auto& bundle : MissingBundlesOf(key)) operation.totalBytes += bundle.size;
            operation.status = Status::Succeeded;
        },
        std::move(done));
}

AssetDelivery::Operation AssetDelivery::DownloadDependencies(std::string_view key, Callback done) {
    return Begin(
        [this, key = std::string(key),
         parts = std::vector<std::shared_ptr<Download>>()](DeliveryOperation& operation) mutable {
            // The step keeps `parts` from one Pump to the next and fills it once. Asking again
            // later would miss the bundles that had arrived meanwhile and count the others twice
            // in totalBytes. If nothing is missing, `parts` stays empty and Follow succeeds at
            // once.
            if (parts.empty()) {
                for (const auto& bundle : MissingBundlesOf(key)) {
                    parts.push_back(Fetch(bundle));
                    operation.totalBytes += bundle.size;
                }
            }
            Follow(parts, operation);
        },
        std::move(done));
}

void AssetDelivery::ClearCache(std::string_view key) {
    // An unknown key matches no bundle, so nothing is removed and nothing fails, unlike in a size
    // query or a download.
    for (const auto& bundle : BundlesOf(key)) cache.Remove(bundle);
}

void AssetDelivery::ClearCache() {
    for (const auto& bundle : catalogue.bundles) cache.Remove(bundle);
}

void AssetDelivery::Pump() {
    // An ended download leaves the list, but the tasks that wait for it hold their own pointers
    // and still read its error. A later request for a failed bundle no longer finds it here and
    // starts a new transfer.
    std::erase_if(downloads, [this](const auto& download) {
        if (download->transfer->done) Settle(*download);
        return download->error.has_value();
    });
    // The tasks are taken out first because a callback may begin another operation, and adding to
    // a vector during a loop over it would invalidate the loop. Such a new task waits in `tasks`
    // for its first step in the next Pump.
    for (Task& task : std::exchange(tasks, {})) {
        DeliveryOperation& operation = *task.operation;
        try {
            task.step(operation);
        } catch (const std::runtime_error& error) {
            operation.status = Status::Failed;
            operation.error = error.what();
        }
        if (!operation.IsDone()) {
            tasks.push_back(std::move(task));
        } else if (task.done) {
            engine::errors::Guard("delivery callback", [&] { task.done(operation); });
        }
    }
}

AssetDelivery::Operation AssetDelivery::Begin(Step step, Callback done) {
    tasks.push_back({std::make_shared<DeliveryOperation>(), std::move(step), std::move(done)});
    // Caller and task share this object: the step writes to it, and the caller polls it through a
    // pointer to const.
    return tasks.back().operation;
}

std::vector<engine::BundleInfo> AssetDelivery::BundlesOf(std::string_view key) const {
    std::vector<engine::BundleInfo> bundles = catalogue.bundles;
    std::erase_if(bundles, [key](const engine::BundleInfo& bundle) {
        return std::ranges::find(bundle.keys, key) == bundle.keys.end();
    });
    return bundles;
}

std::vector<engine::BundleInfo> AssetDelivery::MissingBundlesOf(std::string_view key) const {
    std::vector<engine::BundleInfo> bundles = BundlesOf(key);
    // Must come before the present bundles are taken out. An empty list here means an unknown key,
    // which is an error; an empty list afterwards means that all is present.
    if (bundles.empty()) throw std::runtime_error(fmt::format("No content has the key {}", key));
    std::erase_if(bundles, [this](const engine::BundleInfo& bundle) { return cache.Has(bundle); });
    return bundles;
}

std::shared_ptr<AssetDelivery::Download> AssetDelivery::Fetch(const engine::BundleInfo& bundle) {
    // Two keys that need the same bundle while it is on its way cause one transfer, and both tasks
    // follow the same Download.
    for (const auto& download : downloads) {
        if (download->bundle == bundle) return download;
    }
    auto transfer = http.Send({.url = baseUrl + bundle.FileName(),
                               .stallLimit = kStallLimit,
                               .deadlineGrace = kStallLimit,
                               .expectedBytes = bundle.size});
    return downloads.emplace_back(
        std::make_shared<Download>(Download{bundle, std::move(transfer)}));
}

void AssetDelivery::Settle(Download& download) {
    const HttpResponse& response = download.transfer->response;
    try {
        if (!response.Ok()) throw std::runtime_error(response.Problem());
        cache.Add(download.bundle, response.body);
        // Set only once Add has returned, so a bundle that makes it throw a runtime_error ends as
        // failed, with the bundle's name in the message.
        download.error = "";
    } catch (const std::runtime_error& error) {
        download.error = fmt::format("{}: {}", download.bundle.name, error.what());
    }
    // Lets go of the response and its body. From here on the pointer is null, so Follow has to
    // look at `error` before it touches `transfer`.
    download.transfer.reset();
}

void AssetDelivery::Follow(const std::vector<std::shared_ptr<Download>>& parts,
                           DeliveryOperation& operation) {
    bool allPresent = true;
    operation.downloadedBytes = 0;
    for (const auto& part : parts) {
        // One failed part fails the whole operation. Parts still in transit stay in `downloads`
        // and are settled as usual, so a retry need not fetch again those that reach the cache.
        if (part->error && !part->error->empty()) throw std::runtime_error(*part->error);
        allPresent = allPresent && part->error.has_value();
        const std::uint64_t size = part->bundle.size;
        // Counted afresh in each Pump. An ended part counts in full and one in transit by what has
        // come in, capped at its listed size: a finished 300 and 50 received of 200 make 350 of
        // 500.
        operation.downloadedBytes +=
            part->error ? size
                        : std::min<std::uint64_t>(part->transfer->response.body.size(), size);
    }
    if (allPresent) operation.status = Status::Succeeded;
}

}  // namespace platform

#include "platform/delivery/bundle_cache.h"

#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace platform {

namespace fs = std::filesystem;

BundleCache::BundleCache(fs::path folder) : folder(std::move(folder)) {}

BundleCache::~BundleCache() {
    for (const fs::path& bundleFolder : mounted) engine::resources::Unmount(bundleFolder);
}

engine::Catalogue BundleCache::Open() {
    fs::create_directories(folder);
    const std::string text = engine::files::Read(folder / engine::kCatalogueFileName).value_or("");
    engine::Catalogue catalogue = engine::Catalogue::Parse(text).value_or(engine::Catalogue());
    MountPresent(catalogue);
    return catalogue;
}

void BundleCache::Adopt(const engine::Catalogue& catalogue) {
    engine::files::Write(folder / engine::kCatalogueFileName, catalogue.ToText());
    const std::vector<fs::path> entries(fs::directory_iterator(folder), {});
    for (const fs::path& entry : entries) {
        const auto isThis = [&](const auto& bundle) { return FolderOf(bundle) == entry; };
        if (is_directory(entry) && std::ranges::none_of(catalogue.bundles, isThis)) Delete(entry);
    }
    MountPresent(catalogue);
}

void BundleCache::Add(const engine::BundleInfo& bundle, std::string_view bytes) {
    if (bytes.size() != bundle.size || engine::BundleChecksum(bytes) != bundle.checksum) {
        throw std::runtime_error("the download is damaged");
    }
    const fs::path target = FolderOf(bundle);
    const fs::path draft = fmt::format("{}.{}.new", target.string(), getpid());
    engine::UnpackBundle(bytes, draft);

    // A second game on the same cache may have been quicker.
    std::error_code error;
    fs::rename(draft, target, error);
    fs::remove_all(draft);
    if (!is_directory(target)) throw std::runtime_error(error.message());
    Mount(target);
}

fs::path BundleCache::FolderOf(const engine::BundleInfo& bundle) const {
    return folder / (bundle.name + '-' + bundle.checksum);
}

void BundleCache::MountPresent(const engine::Catalogue& catalogue) {
    for (const engine::BundleInfo& bundle : catalogue.bundles) {
        if (is_directory(FolderOf(bundle))) Mount(FolderOf(bundle));
    }
}

void BundleCache::Mount(const fs::path& bundleFolder) {
    if (mounted.insert(bundleFolder).second) engine::resources::Mount(bundleFolder);
}

void BundleCache::Delete(const fs::path& bundleFolder) {
    if (mounted.erase(bundleFolder) > 0) engine::resources::Unmount(bundleFolder);
    std::error_code error;
    fs::remove_all(bundleFolder, error);
    if (error) engine::log::Warning("Cannot delete a cached bundle: {}", error.message());
}

}  // namespace platform

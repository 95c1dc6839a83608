/*
 * Keeps unpacked bundles on disk and in step with the set of mounted folders. Open and Adopt both
 * end in MountPresent, which checks each listed folder against its digest list and then mounts it
 * or sets it aside. Add builds a new folder as a draft and renames it into place. Mounting and
 * unmounting go through the set, so a folder is mounted once and the destructor can undo what is
 * left.
 */
#include "platform/delivery/bundle_cache.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "platform/storage/drafts.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

/// In each bundle's folder: a line "<digest> TAB <path>" for each of its files.
constexpr std::string_view kContentsFileName = ".contents";
constexpr std::string_view kSetAsideSuffix = ".damaged";

// Sorted, because directory order is unspecified and IsWhole compares the whole text. The list
// file at the root is left out, since it cannot hold its own digest.
std::vector<std::string> FilesBelow(const fs::path& root) {
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string path = entry.path().lexically_relative(root);
        if (entry.is_regular_file() && path != kContentsFileName) paths.push_back(path);
    }
    std::ranges::sort(paths);
    return paths;
}

// A file that cannot be read gets an empty digest, so it fails to match the digest recorded when
// it was readable.
std::string DigestOf(const fs::path& file) {
    const std::optional<std::string> bytes = engine::files::Read(file);
    return bytes ? engine::BundleChecksum(*bytes) : "";
}

std::string ContentsOf(const fs::path& bundleFolder) {
    std::string contents;
    for (const std::string& path : FilesBelow(bundleFolder)) {
        contents += fmt::format("{}\t{}\n", DigestOf(bundleFolder / path), path);
    }
    return contents;
}

/// Whether the folder holds exactly the files that it held when it was unpacked.
bool IsWhole(const fs::path& bundleFolder) {
    const std::optional<std::string> listed = engine::files::Read(bundleFolder / kContentsFileName);
    // An empty list never counts as whole, so neither does a folder without files.
    return listed && !listed->empty() && *listed == ContentsOf(bundleFolder);
}

}  // namespace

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
    // The entries are copied first, because deleting from a folder while iterating over it may
    // skip or repeat some.
    const std::vector<fs::path> entries(fs::directory_iterator(folder), {});
    for (const fs::path& entry : entries) {
        const auto isThis = [&](const auto& bundle) { return FolderOf(bundle) == entry; };
        // Folders set aside match no bundle's folder, so without this test they would be deleted
        // here.
        const bool setAside = entry.extension() == kSetAsideSuffix;
        if (is_directory(entry) && !setAside && std::ranges::none_of(catalogue.bundles, isThis)) {
            Delete(entry);
        }
    }
    MountPresent(catalogue);
}

void BundleCache::Add(const engine::BundleInfo& bundle, std::string_view bytes) {
    if (bytes.size() != bundle.size || engine::BundleChecksum(bytes) != bundle.checksum) {
        throw std::runtime_error("the download is damaged");
    }
    const fs::path target = FolderOf(bundle);
    const fs::path draft = drafts::For(target);
    engine::UnpackBundle(bytes, draft);
    engine::files::Write(draft / kContentsFileName, ContentsOf(draft));

    // A second game on the same cache may have been quicker.
    std::error_code error;
    // A rename puts the folder in place in one step, with its list already inside. It fails if the
    // target exists and has files; the draft is then dropped and the existing folder is mounted.
    fs::rename(draft, target, error);
    fs::remove_all(draft);
    if (!is_directory(target)) throw std::runtime_error(error.message());
    Mount(target);
}

fs::path BundleCache::FolderOf(const engine::BundleInfo& bundle) const {
    // With the checksum in the name, a new version of a bundle gets a new folder: "maps" with
    // checksum "1a2b" lives in "maps-1a2b".
    return folder / (bundle.name + '-' + bundle.checksum);
}

void BundleCache::MountPresent(const engine::Catalogue& catalogue) {
    for (const engine::BundleInfo& bundle : catalogue.bundles) {
        const fs::path bundleFolder = FolderOf(bundle);
        // Folders already mounted are not read and digested again.
        if (mounted.contains(bundleFolder) || !is_directory(bundleFolder)) continue;
        if (IsWhole(bundleFolder)) {
            Mount(bundleFolder);
        } else {
            SetAside(bundle);
        }
    }
}

void BundleCache::SetAside(const engine::BundleInfo& bundle) {
    const fs::path target = folder / (bundle.name + std::string(kSetAsideSuffix));
    engine::log::Warning("The cached bundle {} is damaged; it is set aside as {} and fetched again",
                         bundle.name, target.filename().string());
    std::error_code error;
    // The earlier folder set aside must go first, since a rename cannot replace a folder that has
    // files.
    fs::remove_all(target, error);
    fs::rename(FolderOf(bundle), target, error);
    // The damaged folder may not keep its name: Add would find it there and mount it in place of
    // the new download.
    if (error) Delete(FolderOf(bundle));
}

void BundleCache::Mount(const fs::path& bundleFolder) {
    if (mounted.insert(bundleFolder).second)
        engine::resources::Mount(bundleFolder, engine::resources::Origin::Downloaded);
}

void BundleCache::Delete(const fs::path& bundleFolder) {
    // Unmounted before its files go, so that the index does not point at deleted content.
    if (mounted.erase(bundleFolder) > 0) engine::resources::Unmount(bundleFolder);
    std::error_code error;
    fs::remove_all(bundleFolder, error);
    if (error) engine::log::Warning("Cannot delete a cached bundle: {}", error.message());
}

}  // namespace platform

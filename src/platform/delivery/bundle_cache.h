#pragma once

#include <filesystem>
#include <set>
#include <string_view>

#include "engine/assets/bundle.h"

namespace platform {

/// The bundles on this device, each unpacked in a folder named after its name and checksum and
/// mounted in the engine's index of content. A folder appears whole or not at all, with a list of
/// its files' digests. A folder whose files no longer match that list is not mounted: it is set
/// aside as "<name>.damaged", one to a bundle, and the bundle counts as missing.
class BundleCache {
public:
    explicit BundleCache(std::filesystem::path folder);
    ~BundleCache();
    BundleCache(const BundleCache&) = delete;
    BundleCache& operator=(const BundleCache&) = delete;

    /// Gives the stored catalogue (empty if there is none, or it is damaged) and mounts its
    /// bundles that are whole. Throws std::runtime_error, like Adopt and Add.
    engine::Catalogue Open();

    /// Stores the catalogue and deletes the bundles that it does not list.
    void Adopt(const engine::Catalogue& catalogue);

    bool Has(const engine::BundleInfo& bundle) const { return mounted.contains(FolderOf(bundle)); }

    /// Checks the bytes against the catalogue's word, unpacks them and mounts them.
    void Add(const engine::BundleInfo& bundle, std::string_view bytes);

    void Remove(const engine::BundleInfo& bundle) { Delete(FolderOf(bundle)); }

private:
    std::filesystem::path FolderOf(const engine::BundleInfo& bundle) const;
    void MountPresent(const engine::Catalogue& catalogue);
    void Mount(const std::filesystem::path& bundleFolder);
    void Delete(const std::filesystem::path& bundleFolder);
    void SetAside(const engine::BundleInfo& bundle);

    std::filesystem::path folder;
    std::set<std::filesystem::path> mounted;
};

}  // namespace platform

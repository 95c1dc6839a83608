#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Downloadable content. A bundle is one file that holds a small content folder (scenes/,
/// prefabs/, resources/); the catalogue lists the bundles that a server offers.
///
///     <name>.bundle    "orvanta bundle 1", a line of tab-separated keys, then for each file
///                      a line "<size> TAB <path>" followed by its bytes
///     catalogue.txt    "orvanta catalogue 1", then for each bundle a line
///                      "<name> TAB <size> TAB <checksum>" followed by "TAB <key>" for each key
namespace engine {

inline constexpr std::string_view kCatalogueFileName = "catalogue.txt";

struct BundleInfo {
    std::string name;  ///< Letters, digits, "-" and "_".
    std::uint64_t size = 0;
    std::string checksum;
    std::vector<std::string> keys;  ///< What asks for this bundle: labels and scene names.

    std::string FileName() const { return name + ".bundle"; }
    bool operator==(const BundleInfo&) const = default;
};

struct Catalogue {
    std::vector<BundleInfo> bundles;

    /// None unless every line is sound; a name or checksum that passes is safe in a file path.
    static std::optional<Catalogue> Parse(std::string_view text);
    std::string ToText() const;
    bool operator==(const Catalogue&) const = default;
};

/// Packs every file below `contentRoot` into `<bundleFolder>/<name>.bundle`. Its keys are `labels`
/// and the name of each scene in it (scenes/Stadium/Chennai.xml gives "Stadium/Chennai").
/// The same files always give the same bytes. Throws std::runtime_error.
void WriteBundle(const std::filesystem::path& contentRoot, const std::string& name,
                 const std::vector<std::string>& labels, const std::filesystem::path& bundleFolder);

/// Lists the folder's bundles in its catalogue file. Throws std::runtime_error.
void WriteCatalogue(const std::filesystem::path& bundleFolder);

/// Writes a bundle's files below `folder`. Throws std::runtime_error if the bundle is damaged or
/// names a path that would leave the folder.
void UnpackBundle(std::string_view bundle, const std::filesystem::path& folder);

/// Sixteen hexadecimal digits. Tells versions apart and catches a damaged download.
std::string BundleChecksum(std::string_view bundle);

}  // namespace engine

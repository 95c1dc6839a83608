/*
 * Packs a content folder into a single bundle file, unpacks it again, and reads and writes the
 * catalogue of bundles. Both formats are read by cutting pieces off the front of a string_view
 * with Take. File contents are cut by their stated size instead, so they may hold any byte.
 * WriteCatalogue takes the keys from the finished bundles, so those must be written first.
 */
#include "engine/assets/bundle.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kBundleHeading = "orvanta bundle 1";
constexpr std::string_view kCatalogueHeading = "orvanta catalogue 1";
constexpr std::string_view kSceneFolder = "scenes/";
constexpr std::string_view kSceneExtension = ".xml";

/// Takes the text up to the next `end` off the front of `text`.
std::string_view Take(std::string_view& text, char end) {
    const std::string_view piece = text.substr(0, text.find(end));
    // Without `end` the piece is the whole rest, and the limit keeps the extra 1 for the delimiter
    // from running past the end.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}

std::vector<std::string> ReadKeys(std::string_view line) {
    std::vector<std::string> keys;
    while (!line.empty()) keys.emplace_back(Take(line, '\t'));
    // Joining no keys leaves an empty line, and doubled tabs leave empty pieces; neither counts as
    // a key.
    std::erase(keys, "");
    return keys;
}

std::optional<std::uint64_t> ReadSize(std::string_view text) {
    std::uint64_t size = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), size);
    // The number must use up the whole text: "12x" is refused, as are an empty text and a value
    // beyond 64 bits.
    if (error != std::errc() || end != text.end()) return std::nullopt;
    return size;
}

bool IsPlainName(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, [](unsigned char c) {
        // The test for c < 128 keeps a locale from letting further letters in. Dots and slashes
        // fail, so a name cannot form a path of its own.
        return (c < 128 && std::isalnum(c)) || c == '-' || c == '_';
    });
}

bool StaysInside(const fs::path& path) {
    // Whole path components are compared, so "a..b" passes, while "a/../b" is refused even though
    // it would end up inside.
    return !path.empty() && path.is_relative() && path.native().find('\0') == std::string::npos &&
           std::ranges::find(path, "..") == path.end();
}

std::string ReadBytes(const fs::path& file) {
    auto bytes = files::Read(file);
    if (!bytes) throw std::runtime_error("cannot read " + file.string());
    return std::move(*bytes);
}

std::vector<std::string> FilesBelow(const fs::path& root) {
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(root));
    }
    // The order of a directory walk is unspecified; sorting makes equal folders give equal
    // bundles.
    std::ranges::sort(paths);
    return paths;
}

/// Takes the heading and the line of keys off the front of a bundle.
std::vector<std::string> TakeKeys(std::string_view& bundle) {
    if (Take(bundle, '\n') != kBundleHeading) throw std::runtime_error("not a bundle");
    return ReadKeys(Take(bundle, '\n'));
}

}  // namespace

std::optional<Catalogue> Catalogue::Parse(std::string_view text) {
    if (Take(text, '\n') != kCatalogueHeading) return std::nullopt;
    Catalogue catalogue;
    while (!text.empty()) {
        std::string_view line = Take(text, '\n');
        const std::string name(Take(line, '\t'));
        const auto size = ReadSize(Take(line, '\t'));
        const std::string checksum(Take(line, '\t'));
        if (!IsPlainName(name) || !size || !IsPlainName(checksum)) return std::nullopt;
        // What is left of the line after three fields is the list of keys, which may be empty.
        catalogue.bundles.push_back({name, *size, checksum, ReadKeys(line)});
    }
    return catalogue;
}

std::string Catalogue::ToText() const {
    std::string text = fmt::format("{}\n", kCatalogueHeading);
    for (const BundleInfo& bundle : bundles) {
        text += fmt::format("{}\t{}\t{}\t{}\n", bundle.name, bundle.size, bundle.checksum,
                            fmt::join(bundle.keys, "\t"));
    }
    return text;
}

void WriteBundle(const fs::path& contentRoot, const std::string& name,
                 const std::vector<std::string>& labels, const fs::path& bundleFolder) {
    if (!IsPlainName(name)) throw std::runtime_error("not a bundle name: " + name);
    std::vector<std::string> keys = labels;
    std::string body;
    for (const std::string& file : FilesBelow(contentRoot)) {
        if (file.starts_with(kSceneFolder) && file.ends_with(kSceneExtension)) {
            keys.push_back(fs::path(file.substr(kSceneFolder.size())).replace_extension());
        }
        const std::string bytes = ReadBytes(contentRoot / file);
        body += fmt::format("{}\t{}\n", bytes.size(), file);
        body += bytes;
    }
    files::Write(bundleFolder / BundleInfo{.name = name}.FileName(),
                 fmt::format("{}\n{}\n", kBundleHeading, fmt::join(keys, "\t")) + body);
}

void WriteCatalogue(const fs::path& bundleFolder) {
    fs::create_directories(bundleFolder);
    Catalogue catalogue;
    for (const fs::path file : FilesBelow(bundleFolder)) {
        if (file.extension() != ".bundle") continue;
        const std::string bundle = ReadBytes(bundleFolder / file);
        std::string_view rest = bundle;
        // TakeKeys shortens `rest`, not `bundle`, so the size and checksum cover the whole file.
        catalogue.bundles.push_back(
            {file.stem(), bundle.size(), BundleChecksum(bundle), TakeKeys(rest)});
    }
    files::Write(bundleFolder / kCatalogueFileName, catalogue.ToText());
}

void UnpackBundle(std::string_view bundle, const fs::path& folder) {
    TakeKeys(bundle);
    fs::create_directories(folder);
    while (!bundle.empty()) {
        std::string_view line = Take(bundle, '\n');
        const auto size = ReadSize(Take(line, '\t'));
        // By now `line` holds just the path and `bundle` starts at the file's bytes. The size is
        // compared with what is left, since substr would quietly cut a file short.
        if (!size || *size > bundle.size() || !StaysInside(line)) {
            throw std::runtime_error("the bundle is damaged");
        }
        files::Write(folder / line, bundle.substr(0, *size));
        bundle.remove_prefix(*size);
    }
}

std::string BundleChecksum(std::string_view bundle) {
    // FNV-1a, 64 bits.
    std::uint64_t hash = 0xcbf29ce484222325;
    // The product is meant to wrap at 64 bits. Swapping the two steps would give a different hash
    // and no longer match existing catalogues.
    for (const unsigned char byte : bundle) hash = (hash ^ byte) * 0x100000001b3;
    // Padded with zeros, so the length is fixed, and made of characters that IsPlainName accepts.
    return fmt::format("{:016x}", hash);
}

}  // namespace engine

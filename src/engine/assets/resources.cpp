#include "engine/assets/resources.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/core/files.h"
#include "engine/core/paths.h"
#include "engine/core/text.h"

namespace engine::resources {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kResources = "resources";

struct Folder {
    explicit Folder(fs::path folder, Origin origin = Origin::OwnContent)
        : root(std::move(folder)), origin(origin) {
        std::error_code missing;
        const size_t prefix = (root / "").string().size();
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root, missing)) {
            if (!entry.is_regular_file()) continue;
            std::string relative = entry.path().string().substr(prefix);
            files[text::Lower(relative)] = relative;
        }
    }

    fs::path root;
    Origin origin;
    /// Each relative path, under its lower-case form.
    std::map<std::string, std::string> files;
};

std::vector<Folder>& Mounted() {
    static std::vector<Folder> folders{Folder(paths::Content())};
    return folders;
}

}  // namespace

void Mount(const fs::path& root, Origin origin) {
    Unmount(root);
    Mounted().emplace_back(root, origin);
}

void Unmount(const fs::path& root) {
    std::erase_if(Mounted(), [&](const Folder& folder) { return folder.root == root; });
}

std::optional<fs::path> FindIn(std::string_view section, std::string_view path,
                               std::string_view extension) {
    const std::string key = text::Lower(fmt::format("{}/{}{}", section, path, extension));
    for (auto folder = Mounted().rbegin(); folder != Mounted().rend(); ++folder) {
        const auto found = folder->files.find(key);
        if (found != folder->files.end()) return folder->root / found->second;
    }
    return std::nullopt;
}

std::vector<std::string> ListIn(std::string_view section, std::string_view folder,
                                std::string_view extension) {
    const std::string prefix =
        text::Lower((fs::path(section) / "").string() + (fs::path(folder) / "").string());
    std::set<std::string> paths;
    for (const Folder& mounted : Mounted()) {
        for (auto file = mounted.files.lower_bound(prefix);
             file != mounted.files.end() && file->first.starts_with(prefix); ++file) {
            if (!file->first.ends_with(extension)) continue;
            const size_t start = section.size() + 1;
            paths.insert(
                file->second.substr(start, file->second.size() - start - extension.size()));
        }
    }
    return {paths.begin(), paths.end()};
}

bool IsDownloaded(const fs::path& file) {
    return std::ranges::any_of(Mounted(), [&](const Folder& folder) {
        const std::string prefix = (folder.root / "").string();
        return folder.origin == Origin::Downloaded && file.string().starts_with(prefix);
    });
}

std::optional<fs::path> Find(std::string_view path, std::string_view extension) {
    return FindIn(kResources, path, extension);
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    return ListIn(kResources, folder, extension);
}

std::optional<std::string> ReadText(std::string_view path) {
    for (const std::string_view extension : {".txt", ".xml", ".json"}) {
        if (const auto file = Find(path, extension)) return files::Read(*file);
    }
    return std::nullopt;
}

}  // namespace engine::resources

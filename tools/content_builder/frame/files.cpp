/*
 * Small helpers that read, replace, list and name files on disk.
 */
#include "content_builder/frame/files.h"

#include <unistd.h>

#include "engine/core/files.h"

namespace builder {

namespace fs = std::filesystem;

std::string ReadFile(const Path& file) {
    std::optional<std::string> bytes = engine::files::Read(file);
    if (!bytes) throw std::runtime_error("cannot read " + file.string());
    return std::move(*bytes);
}

void WriteFile(const Path& file, std::string_view bytes) {
    // The thread's id keeps two writers of one file off each other's partial. It lies beside the
    // target, so the rename stays on one file system.
    const Path partial = fmt::format("{}.{}.partial", file.string(), gettid());
    engine::files::Write(partial, bytes);
    fs::rename(partial, file);
}

std::vector<Path> FilesBelow(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const bool wanted = extension.empty() || entry.path().extension() == extension;
        if (wanted && entry.is_regular_file()) files.push_back(entry.path());
    }
    // Directory iteration has no set order; sorting makes listings, and the folder fingerprints
    // built on them, repeatable.
    std::ranges::sort(files);
    return files;
}

std::string NameBelow(const Path& folder, const Path& file) {
    return file.lexically_relative(folder).replace_extension().generic_string();
}

}  // namespace builder

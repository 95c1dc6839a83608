/*
 * Packs a job's outputs into one file named by its key, and unpacks them again.
 */
#include "content_builder/frame/output_cache.h"

#include <sstream>

namespace builder {

// An entry is "<size> <path>\n<bytes>" for each output.

std::optional<Outputs> OutputCache::Fetch(const std::string& key) const {
    if (folder.empty() || !std::filesystem::exists(folder / key)) return std::nullopt;
    std::istringstream entry(ReadFile(folder / key));
    Outputs outputs;
    std::streamsize size = 0;
    // The size is read first, ignore() skips the space, and the path runs to the line's end.
    // Counted bytes may therefore hold newlines themselves.
    for (std::string path; entry >> size && std::getline(entry.ignore(), path);) {
        std::string& bytes = outputs[path] = std::string(size, '\0');
        // An entry cut short counts as a miss, as does an empty one below.
        if (!entry.read(bytes.data(), size)) return std::nullopt;
    }
    if (outputs.empty()) return std::nullopt;
    return outputs;
}

void OutputCache::Store(const std::string& key, const Outputs& outputs) const {
    if (folder.empty()) return;
    std::string entry;
    for (const auto& [path, bytes] : outputs) {
        entry += fmt::format("{} {}\n", bytes.size(), path);
        entry += bytes;
    }
    WriteFile(folder / key, entry);
}

}  // namespace builder

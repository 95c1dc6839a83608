/*
 * Keeps one shared copy of each loaded resource in a table keyed by type and lower-cased path.
 * Fetch loads an entry on first use and marks it as asked for. ReleaseUnused drops entries that
 * were not asked for since its last run and that only the table holds, then clears the marks.
 */
#include "engine/assets/asset.h"

#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/errors.h"
#include "engine/core/text.h"

namespace engine::assets {
namespace {

struct Entry {
    std::shared_ptr<void> object;
    /// A failure is reported once, not at every use.
    bool failed = false;
    bool asked = true;
};

/// Never destroyed: at exit the graphics context that its textures live in is long gone.
std::unordered_map<std::string, Entry>& Cache() {
    static auto& cache = *new std::unordered_map<std::string, Entry>;
    return cache;
}

}  // namespace

std::shared_ptr<void> Fetch(std::string_view type, const std::string& path,
                            std::string_view extension, Loader loader) {
    Entry& entry = Cache()[fmt::format("{} {}", type, text::Lower(path))];
    entry.asked = true;
    if (entry.object || entry.failed) return entry.object;
    entry.failed = !errors::Guard("loading " + path, [&] {
        const auto file = resources::Find(path, extension);
        if (!file) throw std::runtime_error(fmt::format("there is no such {}", type));
        entry.object = loader(path, *file);
    });
    return entry.object;
}

void ReleaseUnused() {
    std::erase_if(Cache(), [](const auto& item) {
        const Entry& entry = item.second;
        // An entry without an object is a failed load; dropping it lets a later Fetch try again. A
        // use count of 1 is the table's own hold.
        return !entry.object || (!entry.asked && entry.object.use_count() == 1);
    });
    for (auto& [key, entry] : Cache()) entry.asked = false;
}

void ThrowUnset(std::string_view type, const std::string& path) {
    throw std::runtime_error(path.empty() ? fmt::format("used an unset {}", type)
                                          : fmt::format("used the missing {} {}", type, path));
}

}  // namespace engine::assets

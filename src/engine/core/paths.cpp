/*
 * Derives the folders from the executable's own link, read once, so the working directory has no
 * influence.
 */
#include "engine/core/paths.h"

namespace engine::paths {

const std::filesystem::path& Programs() {
    static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

std::filesystem::path Content() {
    return Programs().parent_path() / "content";
}

}  // namespace engine::paths
